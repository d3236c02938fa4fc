# Reads the codemodel CMake's file API wrote into BUILD_DIR: sets
# codemodel_dir (the reply folder) and codemodel (the configuration's JSON).
file(GLOB index ${BUILD_DIR}/.cmake/api/v1/reply/index-*.json)
if(NOT index)
    message(FATAL_ERROR "no codemodel in ${BUILD_DIR}: the package's configure did not run")
endif()
file(READ ${index} index)
string(JSON file GET "${index}" reply codemodel-v2 jsonFile)
set(codemodel_dir ${BUILD_DIR}/.cmake/api/v1/reply)
file(READ ${codemodel_dir}/${file} codemodel)
string(JSON codemodel GET "${codemodel}" configurations 0)

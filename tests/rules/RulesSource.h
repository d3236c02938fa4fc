#pragma once

#include <QByteArray>
#include <QFile>

#include <gtest/gtest.h>

namespace tarvok {

// The rules document as the program carries it.
inline QByteArray rulesSource() {
    QFile file(":/rules.rtf");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

} // namespace tarvok

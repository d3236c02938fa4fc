#pragma once

#include "game/Game.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace tarvok::test {

// Hands out the chosen values in order; running out fails the test.
class ChosenRandom {
public:
    void push(std::initializer_list<double> values) { m_values.insert(m_values.end(), values); }
    std::size_t drawn() const { return m_next; }

    RandomSource source() {
        return [this] {
            if (m_next >= m_values.size()) {
                ADD_FAILURE() << "The random source was asked for more values than chosen";
                return 0.0;
            }
            return m_values[m_next++];
        };
    }

private:
    std::vector<double> m_values;
    std::size_t m_next = 0;
};

} // namespace tarvok::test

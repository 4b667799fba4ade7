#pragma once

#include <gtest/gtest.h>

#include <string>

namespace trimorra::testing {

// Names each instance of a parameterised test after its row's name field.
struct RowName {
    template <typename Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
        return std::string(row.param.name);
    }
};

}  // namespace trimorra::testing

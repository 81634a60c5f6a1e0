/*
 * Sorts short lists by a computed key and checks the resulting order, the number of key
 * computations and the cases with nothing to sort.
 */
#include "engine/core/Sorting.hpp"

#include <gmock/gmock.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Pointee;

TEST(StableSortByKey, WorksOutEachKeyOnceAndKeepsTheOrderOfEqualKeys)
{
    struct Row {
        std::string name;
        int arrival;
    };
    // Unique pointers can't be copied, so this compiles only if the sort moves its elements.
    std::vector<std::unique_ptr<Row>> rows;
    for (int arrival = 0; const char* name : {"mona", "Ada", "zed", "ada", "Bo", "mona", "ADA", "cy", "bo", "Zed"}) {
        rows.push_back(std::make_unique<Row>(Row{name, arrival++}));
    }
    int keysWorkedOut = 0;
    stableSortByKey(rows, [&](const std::unique_ptr<Row>& row) {
        ++keysWorkedOut;
        std::string key = row->name;
        for (char& letter : key) {
            // The cast to unsigned char matters because toupper is undefined for negative values
            // other than EOF.
            letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        }
        return key;
    });

    EXPECT_EQ(keysWorkedOut, 10);
    std::vector<int> arrivals;
    for (const auto& row : rows) {
        arrivals.push_back(row->arrival);
    }
    // Names that differ only in case share a key and keep their order of arrival: ADA gives 1, 3,
    // 6, then BO 4, 8, CY 7, MONA 0, 5 and ZED 2, 9.
    EXPECT_THAT(arrivals, ElementsAre(1, 3, 6, 4, 8, 7, 0, 5, 2, 9));
}

TEST(StableSortByKey, LeavesNothingAndOneAlone)
{
    std::vector<std::shared_ptr<int>> none;
    stableSortByKey(none, [](const std::shared_ptr<int>& value) { return *value; });
    EXPECT_TRUE(none.empty());

    std::vector<std::shared_ptr<int>> one{std::make_shared<int>(7)};
    stableSortByKey(one, [](const std::shared_ptr<int>& value) { return *value; });
    EXPECT_THAT(one, ElementsAre(Pointee(7)));
}

}
}

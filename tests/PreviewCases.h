#pragma once

#include "rules/Placement.h"

#include <optional>
#include <vector>

// The preview under the pointer and the click on it: one table, which the
// rules' tests play on the rules alone and the window tests on the real
// windows, so that both show the same thing.
struct Drop {
    int ship;
    int cell;
    bool across;
};

struct PreviewCase {
    const char* name;
    std::vector<Drop> before; // ships dropped first
    int cancelledAt;          // the submarine previewed across there, then "Annulla"; 0 for none
    Drop hover;               // the ship selected, turned and pointed at the cell
    std::vector<int> red;     // exactly the cells in red
    std::vector<int> previewed;
    std::vector<int> neutral;
    bool valid;
    bool collision;
    std::optional<Refusal> refusal; // why the click refuses the drop; none: it drops the ship
};

namespace previewcases {
inline constexpr std::optional<Refusal> Drops;
inline constexpr std::optional<Refusal> Off = Refusal::OffTheBoard;
inline constexpr std::optional<Refusal> OnShip = Refusal::OnAnotherShip;
} // namespace previewcases

inline std::vector<PreviewCase> PreviewCases() {
    using namespace previewcases;
    // clang-format off
    return {
        // name                                       before          cancel  hover          red                 previewed          neutral   valid  collision  click
        {"carrier across off the board",              {},             0,  {4, 61, true},  {61, 71, 81, 91},   {},                {51},     false, false, Off},
        {"submarine across fits",                     {},             0,  {0, 85, true},  {},                 {85, 95},          {},       true,  false, Drops},
        {"frigate down runs into the next column",    {},             0,  {3, 8, false},  {8, 9, 10},         {},                {11, 12}, false, false, Off},
        {"submarine down to the corner",              {},             0,  {0, 99, false}, {},                 {99, 100},         {},       true,  false, Drops},
        {"submarine down from the corner",            {},             0,  {0, 100, false},{100},              {},                {90},     false, false, Off},
        {"down, ending on a placed ship",             {{0, 90, true}},0,  {1, 98, false}, {98, 99, 100},      {},                {},       true,  true,  OnShip},
        {"across, ending on a placed ship at 100",    {{0, 99, false}},0, {1, 80, true},  {80, 90, 100},      {},                {},       true,  true,  OnShip},
        {"off the board and on a ship",               {{1, 11, true}},0,  {3, 9, false},  {9, 10, 11},        {},                {},       false, true,  OnShip},
        {"wrapping onto a placed ship",               {{0, 11, true}},0,  {3, 8, false},  {8, 9, 10, 11},     {},                {},       false, true,  OnShip},
        {"hovering a placed ship",                    {{0, 45, true}},0,  {1, 45, true},  {45, 55, 65},       {},                {},       true,  true,  OnShip},
        {"a motorboat looks placed in its preview",   {},             0,  {1, 20, true},  {},                 {20, 30, 40},      {},       true,  false, Drops},
        // "Annulla" leaves only the placed ships: the dropped choice's preview takes no cell.
        {"where a cancelled ship was previewed",      {},             11, {3, 11, true},  {},                 {11, 21, 31, 41},  {},       true,  false, Drops},
    };
    // clang-format on
}

// Writes board_places_table.h: the cells that damage_wait clicks and watches and the buttons
// it presses, placed where the board window's layout table puts them. damage_wait is a bare X
// client, and Xlib's macros (Status, Bool) clash with the Qt headers the table comes with, so
// it takes the table's places through this header instead of the table itself.
#include <array>
#include <cstdio>
#include <string>

#include "board/form1_layout.h"
#include "widgets/element_places.h"

namespace {

using trimorra::ui::kForm1Places;
using trimorra::ui::ToPixels;

constexpr std::array<const char*, 9> kClickOrder = {"b2", "a1", "c3", "a3", "c1",
                                                    "a2", "c2", "b1", "b3"};

QRect PixelsOf(const std::string& name) {
    return ToPixels(trimorra::ui::PlaceOf(kForm1Places, name.c_str()));
}

void WriteCell(std::FILE* out, const std::string& name) {
    const QRect area = PixelsOf(name);
    const QRect marks = PixelsOf(name + "o").united(PixelsOf(name + "x"));
    std::fprintf(out, "    {\"%s\", %d, %d, %d, %d, %d, %d},\n", name.c_str(), marks.left(),
                 marks.top(), marks.width(), marks.height(), area.left() + area.width() / 2,
                 area.top() + area.height() / 2);
}

struct Button {
    const char* name;     // in the run's report
    const char* element;  // in the layout table
};
constexpr std::array<Button, 2> kButtons = {{{"information", "Command2"}, {"help", "Command3"}}};

void WriteButton(std::FILE* out, const Button& button) {
    const QPoint middle = PixelsOf(button.element).center();
    std::fprintf(out, "    {\"%s\", %d, %d},\n", button.name, middle.x(), middle.y());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: board_places_write HEADER\n");
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(out,
                 "// Written by board_places_write from the board window's layout table.\n"
                 "#pragma once\n\nnamespace trimorra::bench {\n\n"
                 "inline constexpr std::array<BoardCell, %zu> kClickOrder = {{\n",
                 kClickOrder.size());
    for (const char* cell : kClickOrder) {
        WriteCell(out, cell);
    }
    std::fprintf(out, "}};\n\ninline constexpr std::array<BoardButton, %zu> kButtons = {{\n",
                 kButtons.size());
    for (const Button& button : kButtons) {
        WriteButton(out, button);
    }
    std::fprintf(out, "}};\n\n}  // namespace trimorra::bench\n");
    return std::fclose(out) == 0 ? 0 : 1;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <QStringList>
#include <utility>
#include <vector>

// What choosing a rasterizer does to the two texture boxes: Glide alone takes
// 16-bit textures off the default and compressed ones off the menu. The
// window's handler and the preset memo both follow it, so the memo lists
// what a Load does.
struct RasterizerEffect {
    bool use16bitEnabled = false;
    bool compressedEnabled = false;
    std::optional<bool> use16bitChecked;   // set when the rule checks or unchecks it
    std::optional<bool> compressedChecked; // likewise
};

struct CatalogueEntry;

// Sets options in load order, the catalogue's: set(entry) sets one or passes
// it by (false), and rasterizerRule runs right after the rasterizer is set,
// so every way values come in (a load of options.ini, Reset to defaults, a
// preset, an undo of a change) ends as a load of those values would.
void setInLoadOrder(const std::function<bool(const CatalogueEntry&)>& set,
                    const std::function<void()>& rasterizerRule);

// position: the selected item of cmbRasterizer, -1 for none.
RasterizerEffect rasterizerEffect(int position);

// The position the rasterizer's texts (as its entry saves them) stand for.
int rasterizerPosition(const QStringList& texts);
// What the rule sets once the rasterizer's texts are these: the catalogue
// position of each texture box it checks or unchecks, with the box's texts.
std::vector<std::pair<int, QStringList>> rasterizerSettings(const QStringList& texts);

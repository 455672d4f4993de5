#pragma once

#include <QIcon>

namespace tobrelk::window {

// Small pictures shown before list entries.
const QIcon& fileGlyph();
const QIcon& programGlyph();
const QIcon& openFolderGlyph();
const QIcon& currentFolderGlyph();
const QIcon& closedFolderGlyph();

}  // namespace tobrelk::window

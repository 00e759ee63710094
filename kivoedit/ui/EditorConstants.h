#pragma once

// The node data of a tree item that has no grid row or column yet.
constexpr int NewNodeData = 16777215;  // FFFFFF

// The longest taxon name or state description, in characters.
constexpr int kMaxItemText = 80;

// Tree items keep their node data here.
constexpr int kNodeDataRole = 0x0100;  // Qt::UserRole

// The data grid's name column until the user drags it wider or narrower.
constexpr int kDefaultNameColumnWidth = 200;

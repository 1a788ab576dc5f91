// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QObject;

// Ends every connection from owner's children to owner itself. Qt takes a
// window's children apart after the window's own destructor has run, and they
// still signal then (a field losing the focus, a list losing its rows), so an
// owner's destructor calls this before any such handler can reach it.
void disconnectChildren(QObject& owner);

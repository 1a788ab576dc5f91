// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/misc_page.h"

#include "pages/link_label.h"
#include "pages/page_builder.h"

#include <QVBoxLayout>

// Stacks two lines of text and a clickable address at the top of the page, held there by the
// stretch below, and leaves the click to whoever holds Label60.
MiscPage::MiscPage(QWidget* parent)
    : QWidget(parent) {
    QVBoxLayout* layout = pages::pageLayout(*this);
    pages::addText(layout, tr("No misc options have not been implemented yet!"), this);
    pages::addText(layout, tr("if you have any suggestion, please drop me a line at"), this);
    Label60 = new LinkLabel(QStringLiteral("grvtools@example.org"), this);
    Label60->setObjectName(QStringLiteral("Label60"));
    layout->addWidget(Label60);
    layout->addStretch();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/page_context.h"

#include "catalogue/reset_to_defaults.h"

#include "services/error_handler.h"

#include <QPushButton>

// Makes a reset button whose click runs the context's reset on the tabs; the handler copies both,
// so neither argument has to outlive the call.
QPushButton* resetButton(const PageContext& context, const std::vector<OptionTab>& tabs,
                         const QString& what, QWidget* parent) {
    QPushButton* button = makeResetButton(what, parent);
    QObject::connect(button, &QPushButton::clicked, &context.form,
                     guarded(context.services, [reset = context.reset, tabs] { reset(tabs); }));
    return button;
}

#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

// The editor's images, drawn as SVG in the resources and rendered here.
namespace BinderIcons {

inline const QString programIconPath = QStringLiteral(":/binder/icons/grvbinder.svg");
inline const QString addIconPath = QStringLiteral(":/binder/icons/add.svg");
inline const QString modifyIconPath = QStringLiteral(":/binder/icons/modify.svg");
inline const QString deleteIconPath = QStringLiteral(":/binder/icons/delete.svg");
inline const QString helpIconPath = QStringLiteral(":/binder/icons/help.svg");
inline const QString saveIconPath = QStringLiteral(":/binder/icons/save.svg");

QIcon programIcon();

} // namespace BinderIcons

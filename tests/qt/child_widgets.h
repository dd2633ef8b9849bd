// The window's child widgets of one type. The project's widgets have no
// meta-object of their own (no moc), so findChild<T> cannot tell them apart
// from any other widget.
#pragma once

#include <QWidget>
#include <vector>

namespace quibo::testing {

template <typename T>
std::vector<T*> ChildWidgets(const QWidget& parent) {
    std::vector<T*> found;
    for (QWidget* child : parent.findChildren<QWidget*>())
        if (T* typed = dynamic_cast<T*>(child)) found.push_back(typed);
    return found;
}

}  // namespace quibo::testing

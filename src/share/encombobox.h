#pragma once
// A combo box that the mouse wheel never changes, so that scrolling over a dialog or a bar cannot pick
// another item by accident.

#include <QComboBox>

class CEnComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit CEnComboBox(QWidget* parent = nullptr);

protected:
    // Taken and dropped: neither the selection nor the parent sees the wheel.
    void wheelEvent(QWheelEvent* event) override;
};

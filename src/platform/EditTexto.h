#pragma once

#include <QLineEdit>

// The text entry field of the program's windows; the keyboard routines clear it with Home.
class EditTexto final : public QLineEdit
{
    Q_OBJECT

public:
    explicit EditTexto(QWidget *parent = nullptr);
};

#pragma once

#include <QFrame>

// A raised panel that groups controls.
class Panel final : public QFrame
{
    Q_OBJECT

public:
    explicit Panel(QWidget *parent = nullptr);
};

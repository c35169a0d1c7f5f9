#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The notice shown before the program ends because the regional settings cannot be worked
// with. The reason comes in the first text parameter: "Internacional" (one character for both
// the decimal and the thousands mark) or "iLZero" (decimals written without a leading zero).
class FRMResolucion final : public QDialog
{
    Q_OBJECT

public:
    explicit FRMResolucion(QWidget *parent = nullptr);

    QLabel *Mensaje() const { return m_mensaje; }
    QPushButton *CMDAceptar() const { return m_aceptar; }

private:
    QLabel *m_mensaje;
    QPushButton *m_aceptar;
};

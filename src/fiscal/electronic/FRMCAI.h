#pragma once

#include <QDialog>

#include <memory>

class QPushButton;
namespace Campos {
class Tabla;
}

// The number and expiry of an authorisation typed by the user (the printing or electronic
// authorisation, the stamp in Paraguay, the authorisation in Bolivia), through the shared
// parameter slots: texts 1 to 5 (side "C" issued or "P" received, code, letter, fiscal mode,
// the number in and out), number 1 (the expiry as a date serial, in and out, 0 for none) and
// whole number 1 (the issue date of a received voucher, as a date serial). Every slot is
// cleared at load, so a dialog closed without accepting gives back an empty number and no
// expiry.
class FRMCAI final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMCAI(QWidget *padre = nullptr);
    ~FRMCAI() override;

    // Days from 30 December 1899, the program's date serial; 0 for an invalid date.
    static double Serial(const QDate &fecha);
    static QDate DeSerial(double serial);

private:
    void acepto();

    std::unique_ptr<Campos::Tabla> m_campos;
    QPushButton *m_aceptar = nullptr;
    QString m_lado;
    QDate m_emision;
};

#pragma once

#include <QDialog>

class QLabel;
class QTableWidget;

// "Soporte Magnético Archivos Generados": the files a file writer has just written, as it left
// them in the shared parameter slots: text slot n the file's name, text slot 50 + n its
// description, whole-number slot n its records and whole-number slot 50 + n the vouchers of the
// period it left out for their code not being in the VAT book, for n from 1 to 50. Beside each
// count it says what was left out and why; a file written empty is told as a warning under the
// list. Closing it, by "&Aceptar" or otherwise, clears the slots.
class FRMSoporteMagneticoResumen final : public QDialog
{
    Q_OBJECT

public:
    explicit FRMSoporteMagneticoResumen(QWidget *parent = nullptr);
    QTableWidget *Tabla() const { return m_tabla; }
    // The warning of the files written empty; hidden when every file holds a record.
    QLabel *LBLAviso() const { return m_aviso; }
    void done(int resultado) override;

private:
    QTableWidget *m_tabla;
    QLabel *m_aviso;
};

#pragma once

#include <QDialog>

class QTableWidget;

// "Soporte Magnético Archivos Generados": the files a file writer has just written, as it left
// them in the shared parameter slots: text slot n the file's name, text slot 50 + n its
// description and whole-number slot n its records, for n from 1 to 50. Closing it, by
// "&Aceptar" or otherwise, clears the slots.
class FRMSoporteMagneticoResumen final : public QDialog
{
    Q_OBJECT

public:
    explicit FRMSoporteMagneticoResumen(QWidget *parent = nullptr);
    QTableWidget *Tabla() const { return m_tabla; }
    void done(int resultado) override;

private:
    QTableWidget *m_tabla;
};

#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// "Leyenda del comprobante": the legend printed on a voucher, a text of a given number of
// lines, with one standing legend per kind of party that loads by hand or by itself. The line
// count comes in ParametroEntero(0), a caption text in ParametroTexto(0), the kind and the
// automatic-loading letter in ParametroTexto(100), the current lines from ParametroTexto(1);
// Encontrado says whether the lines handed back there were accepted.
class FRMLeyenda final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMLeyenda(QWidget *padre = nullptr);

    QString Tipo() const { return m_tipo; }
    int Lineas() const { return m_lineas; }

private:
    void Cargo();
    void Grabo();
    void Acepto();
    void Cancelo();

    QString m_tipo;
    int m_lineas = 20;
    QPlainTextEdit *TXTLeyenda;
    QPushButton *CMDCargar;
    QPushButton *CMDGrabar;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
};

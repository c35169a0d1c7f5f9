#pragma once

#include "CargaAutomaticaMovimiento.h"

#include <QDialog>

#include <array>

class ComboMultiColumna;
class QLineEdit;
class QPushButton;

// "Alta Automática de Items de Movimientos de Artículos": the file to read, the column (or fixed
// value) of each item field and the rows, before the stock movement window makes its items from
// the file. The choices of columns and rows are remembered for the workstation.
class FRMArtMovCargaAutomatica final : public QDialog
{
    Q_OBJECT
public:
    // `clase` "E" a workbook, "T" a text file; the movement's deposits (a non-blank one fixed for
    // every item) and its valuation.
    FRMArtMovCargaAutomatica(const QString &clase, const QString &depositoEntrada,
                             const QString &depositoSalida, const QString &valorizacion,
                             QWidget *padre = nullptr);

    // Shows the dialog; the choices shown come back whether or not the user accepted. True when
    // accepted, the choices then remembered.
    bool Mostrar(CargaAutomaticaMovimiento::Eleccion &eleccion);

    QWidget *Control(const QString &nombre) const;
    // "&Aceptar": the checks; accepted, the dialog closes.
    void Acepto();

protected:
    void keyPressEvent(QKeyEvent *evento) override;

private:
    CargaAutomaticaMovimiento::Eleccion eleccion() const;
    void habilitoFijo(int campo);

    QString m_clase;
    QLineEdit *TXTArchivo;
    QPushButton *CMDExaminar;
    std::array<ComboMultiColumna *, CargaAutomaticaMovimiento::kCampos> COMColumna{};
    std::array<ComboMultiColumna *, CargaAutomaticaMovimiento::kFijos> COMValorFijo{};
    QLineEdit *TXTDesdeFila;
    QLineEdit *TXTHastaFila;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
    bool m_aceptado = false;
};

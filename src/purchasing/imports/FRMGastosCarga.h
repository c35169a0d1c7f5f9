#pragma once

#include "IntercambioOrdenImportacion.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"

#include <QDialog>

#include <memory>

class EditNumero;
class QLabel;
class QPushButton;

// "Gastos": one expense concept of an import order, over the record the window hands it: its
// proration base, percentage, calculated and additional amounts in each currency with their
// totals, whether it is distributable, and its observations. The FOB/CIF concept and the duty
// and statistics keep their percentage, base and distributable mark.
class FRMGastosCarga final : public QDialog, public VentanaConEnter
{
    Q_OBJECT
public:
    explicit FRMGastosCarga(OrdenesImportacion::GastoOrdenImportacion &registro,
                            QWidget *padre = nullptr);
    ~FRMGastosCarga() override;

    // Shows the dialog modally; its answer, "Aceptar" (the record then holds the concept) or
    // "Cancelar".
    static QString Muestro(OrdenesImportacion::GastoOrdenImportacion &registro,
                           QWidget *padre = nullptr);

    QWidget *Control(const QString &nombre) const { return m_campos->Control(nombre); }
    EfectoEnter AlEnter(QWidget *control) override;
    void Aceptar();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    EditNumero *numero(const char *nombre) const;
    void totalizo();

    OrdenesImportacion::GastoOrdenImportacion &m_registro;
    std::unique_ptr<Campos::Tabla> m_campos;
    QLabel *LBLTotalML;
    QLabel *LBLTotalME;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
};

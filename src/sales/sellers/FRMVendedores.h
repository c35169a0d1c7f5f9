#pragma once

#include "ClsVendedor.h"
#include "MantenimientoVendedores.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrilla.h"

#include <QWidget>

#include <memory>

class BrowseGrid;
class ComboMultiColumna;
class EditNumero;
class ListaOpciones;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
namespace Campos {
class Tabla;
}

// "Vendedores y Cobradores": the sellers and collectors in a browse grid, and the properties
// of the one shown, created, copied or modified. The checks and writes are
// MantenimientoVendedores'; this window shows them.
class FRMVendedores final : public QWidget, public VentanaConEnter
{
    Q_OBJECT
public:
    explicit FRMVendedores(QWidget *padre = nullptr);
    ~FRMVendedores() override;

    // Runs one action on the seller of the grid's current row: "N" new, "C" copy, "M" modify,
    // "V" view, "E" delete, "I" images and attachments.
    void ProcesoOpcion(const QString &codigo);
    const QString &Modo() const { return m_modo; }
    BrowseGrid *Tabla() const { return m_tabla; }

    EfectoEnter AlEnter(QWidget *control) override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void Acepto();
    void Cancelo();
    void LimpioCampos();
    void MuestroDatos();
    void AsignoPropiedades();
    void HabilitarCampos();
    void HabilitoPorcentajes();
    void VuelvoALaGrilla();
    QWidget *ArmoPropiedades();
    QWidget *CampoDeFoco(const MantenimientoVendedores::Foco &foco) const;

    ClsVendedor m_vendedor;
    QString m_modo;
    QString m_bloqueos;
    EstadoGrilla m_estado;
    std::unique_ptr<Campos::Tabla> m_campos;
    QTabWidget *TabDatos;
    BrowseGrid *m_tabla;
    QLineEdit *TXTNumero = nullptr;
    QLineEdit *TXTApellido = nullptr;
    EditNumero *TXTMaxDescuento = nullptr;
    QCheckBox *CHKModPrecios = nullptr;
    QGroupBox *FRAVentas = nullptr;
    ListaOpciones *OPTVentas = nullptr;
    EditNumero *TXTVentas = nullptr;
    EditNumero *TXTGrupo[9] = {};
    QGroupBox *FRACobranzas = nullptr;
    ListaOpciones *OPTCobranzas = nullptr;
    EditNumero *TXTCobranzas = nullptr;
    ComboMultiColumna *COMDeposito = nullptr;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
};

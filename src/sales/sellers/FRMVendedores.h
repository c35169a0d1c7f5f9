#pragma once

#include "ClsVendedor.h"
#include "MantenimientoVendedores.h"
#include "VentanaMaestro.h"

#include <memory>

class ComboMultiColumna;
class EditNumero;
class ListaOpciones;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

// "Vendedores y Cobradores": the sellers and collectors in a browse grid, and the properties
// of the one shown, created, copied or modified. The checks and writes are
// MantenimientoVendedores'; this window shows them.
class FRMVendedores final : public VentanaMaestro
{
    Q_OBJECT
public:
    explicit FRMVendedores(QWidget *padre = nullptr);
    ~FRMVendedores() override;

    // Runs one action on the seller of the grid's current row: "N" new, "C" copy, "M" modify,
    // "V" view, "E" delete, "I" images and attachments.
    void ProcesoOpcion(const QString &codigo);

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
};

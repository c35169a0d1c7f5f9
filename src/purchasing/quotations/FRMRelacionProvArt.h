#pragma once

#include "ClsArticulo.h"
#include "ClsProveedo.h"
#include "ClsRpaitems.h"
#include "VentanaMaestro.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

// "Relación Proveedor/Artículos": the supplier-article relation rows in a browse grid, and the
// properties of the one shown, created or modified (supplier and article fixed once saved).
// The save and deletion are MantenimientoRelacionProvArt's.
class FRMRelacionProvArt final : public VentanaMaestro
{
    Q_OBJECT
public:
    explicit FRMRelacionProvArt(QWidget *padre = nullptr);
    ~FRMRelacionProvArt() override;

    // Runs one action on the grid's current row: "N" new, "M" modify, "V" view, "E" delete.
    void Procesar(const QString &codigo);

    EfectoEnter AlEnter(QWidget *control) override;

private:
    void Acepto();
    void Cancelo();
    void LimpioCampos();
    void MuestroDatos();
    bool ValidoProveedor();
    bool ValidoArticulo();
    void VuelvoALaGrilla();
    void Consulto(QLineEdit &campo, const QString &tipo);
    QWidget *ArmoPropiedades();

    ClsRpaitems m_relacion;
    ClsArticulo m_articulo;
    ClsProveedo m_proveedor;
    QWidget *PNLCabeza = nullptr;
    QLineEdit *TXTProveedor = nullptr;
    QLineEdit *TXTArticulo = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
};

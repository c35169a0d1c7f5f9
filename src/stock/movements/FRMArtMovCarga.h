#pragma once

#include "ArregloLineas.h"
#include "CargaMovimiento.h"
#include "ClsArticulo.h"
#include "ConsultaArticuloItem.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrilla.h"
#include "TablaDeCampos.h"

#include <QDate>
#include <QDialog>

#include <memory>

class BrowseGrid;
class GrillaArreglo;
class QLineEdit;
class QPushButton;

// "Movimientos de Artículos": one item of a stock movement, entered or changed. It resolves the
// article, values it, takes its quantities (by size when sizes are in use), its dispatch and lot
// and up to 40 serial numbers, and checks them before handing the item back.
class FRMArtMovCarga final : public QDialog, public VentanaConEnter
{
    Q_OBJECT
public:
    // What the dialog reads of the movement window.
    struct Movimiento
    {
        QDate emision;
        QString codigo;
        QString sucursal;
    };

    FRMArtMovCarga(MovimientosStock::RegItemMovimiento &registro, const Movimiento &movimiento,
                   QWidget *padre = nullptr);
    ~FRMArtMovCarga() override;

    // Shows the dialog modally over the item; true when it was accepted (the record then holds
    // it). The shared lookup text answers "Aceptar" or "Cancelar" as well.
    static bool Muestro(MovimientosStock::RegItemMovimiento &registro, const Movimiento &movimiento,
                        QWidget *padre = nullptr);

    QWidget *Control(const QString &nombre) const;
    GrillaArreglo *TalleT() const { return m_grillaTalles; }
    GrillaArreglo *TBLNumeroSerie() const { return m_grillaSeries; }
    const ArregloLineas &SeriesItem() const { return m_series; }
    const CargaMovimiento::Talles &TallesItem() const { return m_talles; }

    EfectoEnter AlEnter(QWidget *control) override;
    // "&Aceptar": the checks in order; the item goes back when all pass.
    void Aceptar();
    // "E&jecutar" or "Pega&r" by what the start number holds.
    void Ejecutar();

public Q_SLOTS:
    void reject() override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    template <class T> T *control(const char *nombre) const
    {
        return qobject_cast<T *>(Control(QString::fromLatin1(nombre)));
    }
    bool Barrada(int posicion) const;
    void CargaInicial();
    void LayoutInstalacion();
    void HabilitoPorArticulo();
    bool LeoArticulo();
    void ArticuloIngresado();
    void LeoPresentacionElegida();
    void ValorizoItem();
    void BultosAUnidades();
    void SugieroDespacho();
    bool ValidoDespachoPartida();
    void ConsultaDespachos(QLineEdit *campo);
    void CargoTalles();
    void CargoSeries();
    void ConsultaSeries();
    CargaMovimiento::ItemSerie ItemDeSerie() const;
    CargaMovimiento::Aceptacion Campos() const;

    MovimientosStock::RegItemMovimiento &m_registro;
    const MovimientosStock::RegItemMovimiento m_original;
    Movimiento m_movimiento;
    ClsArticulo m_articulo;
    std::unique_ptr<Campos::Tabla> m_campos;
    GrillaArreglo *m_grillaTalles;
    GrillaArreglo *m_grillaSeries;
    std::unique_ptr<ConsultaArticuloItem> m_consultaArticulo;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;

    CargaMovimiento::Talles m_talles;
    ArregloLineas m_series;
    double m_unidadesPorBulto = 1;
    bool m_seriePorBulto = false;
    bool m_articuloLeido = false;
    QString m_opciones;
};

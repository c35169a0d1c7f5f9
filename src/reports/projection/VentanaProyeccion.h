#pragma once

#include "ConsultaCuentaValores.h"
#include "ProyeccionSaldos.h"
#include "VentanaListado.h"

// The request of a projection or aging of either side's account: the party (`TXTCampo` 0-1),
// name (2-3) and grouping (4-5) ranges and, for customers, the seller or collector range (6-7);
// the reference date, projection or aging with its analysis (reloaded when the kind changes),
// the currency, the kind of account, the order, the level, the minimum balance, the branch,
// for customers the delivery date, and the page break. Each side's window adds its own fields,
// reads its request and runs its listing.
class VentanaProyeccion : public VentanaListado
{
    Q_OBJECT
public:
    using Lado = ConsultaCuentaValores::Lado;

    ~VentanaProyeccion() override;

protected:
    VentanaProyeccion(QWidget *padre, const QString &nombre, const QString &titulo, Lado lado,
                      const Campos::Campo &propio);

    // What both sides' requests hold, as typed.
    template <class Pedido> void LeoComunes(Pedido &p) const
    {
        p.numeroDesde = texto(0);
        p.numeroHasta = texto(1);
        p.nombreDesde = texto(2);
        p.nombreHasta = texto(3);
        p.agrupaDesde = texto(4);
        p.agrupaHasta = texto(5);
        p.referencia = referencia();
        p.tipo = letra("OPTTipo");
        p.analisis = analisis();
        p.moneda = letra("OPTMoneda");
        p.cuentas = letra("OPTTica");
        p.orden = letra("OPTOrden");
        p.nivel = nivel();
        p.saldosMayores = saldosMayores();
        p.sucursal = sucursal();
        p.saltoDeHoja = salto();
    }
    // The buckets of the request, once an analysis is chosen (else the focus goes to it) and the
    // output was asked for; false when the listing must not run.
    bool PreparoCubetas(const QString &tipo, const QString &analisis, const QDate &referencia,
                        ProyeccionSaldos::Cubetas &cubetas);

    QString texto(int campo) const;

private:
    void CargoAnalisis();
    void PreparoRangos(Lado lado);
    QString letra(const char *nombre) const;
    QDate referencia() const;
    QString analisis() const;
    int nivel() const;
    double saldosMayores() const;
    QString sucursal() const;
    bool salto() const;
};

#pragma once

#include "AbiertosProyeccion.h"
#include "PaginasProyeccion.h"
#include "ProyeccionSaldos.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// The walk both sides' projections share: each party in the side's order, its open vouchers
// spread over the buckets, and the totals of the party, of the two groups of its code, of its
// seller or collector and of the listing, each up to its level of detail.
namespace RecorridoProyeccion {

using Montos = PaginasProyeccion::Montos;

// A party as the side's query reads it; `persona` the seller or collector of the order, if any.
struct Parte
{
    QString numero, nombre, telefonos, agrupa, persona;
};

// What a side's totals say.
struct Forma
{
    QString rotuloParte;         // "TOTAL CLIENTE ", "TOTAL PROVEEDOR "
    bool numeroFijo = false;     // the party's label: its number padded to 7, its name cut to 30
    QString tablaGrupos;         // the coded family naming the groups of the codes ("SI821")
    bool porGrupos = false;      // by number: the totals of the two groups of the code
    QString rotuloPersona;       // the seller's or collector's total; empty: none
    bool generalSiempre = false; // the general total at every level, else up to level 5
};

// The totals of every level as the vouchers come, printed when their group ends.
class Totales
{
public:
    Totales(PaginasProyeccion &listado, Forma forma, int nivel);

    // The vouchers of `siguiente` follow: the totals of the previous party that end.
    bool CambioParte(const Parte &siguiente);
    void Sumo(const Montos &montos);
    // After the last voucher: the last party's totals and the general one; nothing when no
    // voucher came.
    bool Termino();

private:
    bool total(int indice, bool imprimo, const QString &rotulo, const QStringList &celdas,
               bool subtotal);
    bool grupo(int indice, bool imprimo, const QString &nombreNivel, int largo);
    bool cierro(const Parte *siguiente);

    PaginasProyeccion &m_listado;
    const Forma m_forma;
    const int m_nivel;
    int m_d1 = 0, m_d2 = 0, m_niveles = 0;
    QString m_nombre1, m_nombre2;
    std::optional<Parte> m_anterior;
    // Party, level-2 group, level-1 group, seller or collector, listing.
    std::array<Montos, 5> m_sumas{};
};

// Each party of `partes` (read by `leoParte`), its ledger rows (`filas`), each open voucher the
// rules pick and `acepto` keeps, spread by `reparto`; at level 1 `detalle` prints the voucher,
// told whether it is its party's first. `cancelo` is asked before each row. False when the
// listing must end.
template <class Fila, class Partes>
bool Recorro(
    Partes &partes, const std::function<Parte(const Partes &)> &leoParte,
    const std::function<std::vector<Fila>(const Parte &)> &filas,
    const AbiertosProyeccion::Reglas &reglas,
    const std::function<bool(const AbiertosProyeccion::Comprobante &)> &acepto,
    const std::function<Montos(const ProyeccionSaldos::Abierto &)> &reparto,
    const std::function<bool(const Parte &, const Fila &, const AbiertosProyeccion::Comprobante &,
                             const Montos &, bool primero)> &detalle,
    int nivel, Totales &totales, const std::function<bool()> &cancelo)
{
    QString anterior;
    for (; partes.Abierto() && !partes.Eof(); partes.MoveNext()) {
        const Parte parte = leoParte(partes);
        const std::vector<Fila> deParte = filas(parte);
        bool primero = true;
        for (std::size_t i = 0; i < deParte.size(); ++i) {
            if (cancelo && cancelo())
                return false;
            const Fila &f = deParte[i];
            const std::optional<AbiertosProyeccion::Comprobante> abierto =
                AbiertosProyeccion::Leo(deParte, i, reglas);
            if (!abierto || (acepto && !acepto(*abierto)))
                continue;
            const Montos montos = reparto(abierto->abierto);
            if (parte.numero != anterior && !totales.CambioParte(parte))
                return false;
            anterior = parte.numero;
            totales.Sumo(montos);
            if (nivel == 1 && !detalle(parte, f, *abierto, montos, std::exchange(primero, false)))
                return false;
        }
    }
    return totales.Termino();
}

} // namespace RecorridoProyeccion

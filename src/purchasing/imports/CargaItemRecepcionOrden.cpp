/*
 * Prepares and checks the serial numbers of one reception line. SeriesAutomaticas builds the list
 * and CargoSeriesEnGrilla lays it into the grid that ControloAceptacionItem later reads from its
 * argument. The acceptance stops at its first refusal and answers a control name, so the order of
 * its checks decides where the user lands. It reads the article afresh on each call and keeps no
 * state between calls.
 */
#include "CargaItemRecepcionOrden.h"

#include "CargaMovimiento.h"
#include "ClsArticulo.h"
#include "Conexiones.h"
#include "Dialogos.h"
#include "RutinasDorselCostos.h"

#include <cmath>

namespace RecepcionImportacion {

namespace {

// Each grid row holds two serials, each followed by its due date, hence half as many rows as
// serials and four columns.
constexpr int kFilasGrillaSeries = RegistroItemRecepcion::kSeries / 2;

bool esFecha(const QString &texto)
{
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy")).isValid();
}

} // namespace

QStringList SeriesAutomaticas(const QString &inicio, double cantidad)
{
    const QString texto = inicio.trimmed();
    QStringList series;
    if (texto.isEmpty())
        return series;
    const qsizetype ancho = texto.size();
    // Text that is not a number converts to 0, while its length still sets the width of the
    // results.
    const qint64 desde = texto.toLongLong();
    // The nearest whole number, a half going to the even one.
    const double n = std::min<double>(RegistroItemRecepcion::kSeries, std::nearbyint(cantidad));
    // A start of "0098" for 2.5 gives n = 2, so 0098 and 0099. A quantity that rounds to zero or
    // less gives an empty list.
    for (qint64 j = 0; j < qint64(n); ++j)
        series << QString::number(desde + j).rightJustified(ancho, u'0').right(ancho);
    return series;
}

double SeriesRequeridas(double bultos, double cantidad, bool porBulto)
{
    return porBulto ? bultos : cantidad;
}

void CargoSeriesEnGrilla(ArregloLineas &grilla, const QStringList &series,
                         const QString &vencimiento)
{
    grilla.Redimensiono(kFilasGrillaSeries, 4);
    // Old cells are cleared before loading, so a shorter list leaves no serials from the previous
    // one behind it.
    for (int f = 0; f < grilla.Filas(); ++f)
        for (int c = 0; c < 4; ++c)
            grilla(f, c).clear();
    // A due date that does not parse as dd/MM/yyyy is left blank in the grid, without a message.
    const QString fecha = esFecha(vencimiento) ? vencimiento.trimmed() : QString();
    for (int k = 0; k < series.size() && k < RegistroItemRecepcion::kSeries; ++k) {
        const int f = CargaMovimiento::FilaDeSlot(k);
        const int c = CargaMovimiento::ColumnaDeSlot(k);
        grilla(f, c) = series.at(k);
        grilla(f, c + 1) = fecha;
    }
}

QString ControloAceptacionItem(AceptacionItemOrden &a)
{
    ClsArticulo articulo;
    articulo.setConexionActiva(Gestion());
    if (a.articulo.trimmed().isEmpty() || !articulo.Leer(a.articulo.trimmed())) {
        Dialogos::MsgBox(QStringLiteral("Articulo Inexistente"), Dialogos::Icono::Critico,
                         a.titulo);
        return QStringLiteral("TXTArticulo");
    }
    if (!RutinasDorsel::ControloFechaPPP(articulo, a.fechaContable))
        return QStringLiteral("TXTArticulo");
    if (articulo.DOBLEMED() == QLatin1String("S") && a.cantidad != 0 && a.bultos == 0)
        return QStringLiteral("TXTBultos");
    // With quantity 0 no serials are asked for, whatever the grid holds.
    if (articulo.NROSERIE() == QLatin1String("S") && a.cantidad != 0) {
        const double n = SeriesRequeridas(a.bultos, a.cantidad, a.seriePorBulto);
        // The limit comes before the grid checks because the grid has no slots for more serials
        // than this.
        if (n > RegistroItemRecepcion::kSeries) {
            Dialogos::MsgBox(QStringLiteral("La Cantidad ingresada no puede superar el valor de "
                                            "40."),
                             Dialogos::Icono::Critico, a.titulo);
            // Focus goes to a field the user can edit: quantity first, then packages, else the
            // size control.
            return a.cantidadHabilitada  ? QStringLiteral("TXTCantidad")
                   : a.bultosHabilitados ? QStringLiteral("TXTBultos")
                                         : QStringLiteral("TalleT");
        }
        // Loaded automatically, pasted or typed, each serial is checked as a typed one is.
        const CargaMovimiento::ItemSerie item{articulo.NUMERO(), a.entradaSalida, {}, a.titulo};
        // This runs before the count because it can clear refused serials, which would change the
        // number found.
        if (CargaMovimiento::ControloSeries(a.series, item) > 0)
            return QStringLiteral("TBLNumeroSerie");
        if (CargaMovimiento::CuentoSeries(a.series) != n) {
            Dialogos::MsgBox(QStringLiteral("Números de serie Ingresados No coinciden con la "
                                            "cantidad."),
                             Dialogos::Icono::Critico, a.titulo);
            return QStringLiteral("TBLNumeroSerie");
        }
    }
    if (a.cantidad != 0 && a.partidaAbierta && a.partida.trimmed().isEmpty())
        return QStringLiteral("TXTPartida");
    return {};
}

} // namespace RecepcionImportacion

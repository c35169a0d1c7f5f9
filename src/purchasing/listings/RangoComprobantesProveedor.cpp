#include "RangoComprobantesProveedor.h"

#include "CodigosMovimiento.h"
#include "ListaDeSeleccion.h"
#include "RutinasDorselListas.h"
#include "TablaDeCampos.h"

#include <QSpinBox>

// Gathers the shared answers of a listing window into one value, reading each control by name, so
// a window that uses it must keep those names.
RangoComprobantesProveedor RangoComprobantesProveedor::Leo(const Campos::Tabla &c)
{
    const auto texto = [&c](const char *nombre) {
        return c.Valor(QLatin1String(nombre)).toString().trimmed();
    };
    RangoComprobantesProveedor r;
    r.desdeProveedor = texto("TXTCampo0");
    r.hastaProveedor = texto("TXTCampo1");
    r.desde = c.Valor(QStringLiteral("TXTDesdeFecha")).toDate();
    r.hasta = c.Valor(QStringLiteral("TXTHastaFecha")).toDate();
    r.sucursal = texto("COMSucursal");
    // The codes and their caption are taken from the same list at the same moment, so the caption
    // printed describes the codes queried.
    const auto *codigos = c.Control<ListaDeSeleccion>(QStringLiteral("LSTCodigos"));
    r.codigos = CodigosMovimiento::Elegidos(*codigos);
    r.leyendaCodigos = RutinasDorsel::ArmoLeyendaCodigos(*codigos);
    r.nivel = c.Control<QSpinBox>(QStringLiteral("SPNNivel"))->value();
    return r;
}

#include "CabeceraRecepcionOrden.h"

#include "ClsOicabeza.h"
#include "ClsProveedo.h"
#include "Conexiones.h"
#include "Dialogos.h"
#include "RutinasDorselDuplicados.h"
#include "RutinasSarvelCuentas.h"

namespace RecepcionImportacion {

namespace {

FocoRecepcion focoCabecera(const char *control)
{
    return {0, QLatin1String(control)};
}

std::optional<FocoRecepcion> rechazoCabecera(const QString &texto, Dialogos::Icono icono,
                                             const char *control)
{
    Dialogos::MsgBox(texto, icono, kTitulo);
    return focoCabecera(control);
}

} // namespace

std::optional<OrdenLeida> LeoOrdenImportacion(Cabecera &c)
{
    if (c.orden.trimmed().isEmpty() || c.secuencia.trimmed().isEmpty() ||
        c.historico.trimmed().isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("Orden de Importación Inexistente"),
                         Dialogos::Icono::Critico, kTitulo);
        c.despacho.clear();
        c.embarque.clear();
        c.leyenda.clear();
        c.cuenta.clear();
        c.centroCostos.clear();
        c.areaNegocio.clear();
        c.cotizacion = c.cotizacion1 = 0;
        c.transporte.clear();
        c.proveedor.clear();
        return std::nullopt;
    }
    c.orden = c.orden.trimmed().rightJustified(8, u'0');
    c.secuencia = c.secuencia.trimmed().rightJustified(2, u'0');
    c.historico = c.historico.trimmed().rightJustified(2, u'0');
    ClsOicabeza o;
    o.setConexionActiva(Gestion());
    if (!o.Leer(c.orden, c.secuencia, c.historico, true))
        return std::nullopt;
    c.despacho = o.DESPACHO().trimmed();
    c.aduana = o.ADUANA().trimmed();
    c.embarque = o.EMBARQUE().trimmed();
    c.leyenda = QStringLiteral("Importacion ") + c.orden + u'/' + c.secuencia + u'/' + c.historico;
    c.cuenta = o.IMPUTACION().trimmed();
    c.centroCostos = o.CCOSTOS().trimmed();
    c.areaNegocio = o.ANEGOCIO().trimmed();
    if (o.FECHADESP().isValid())
        c.fechaDespacho = o.FECHADESP();
    c.origen = o.ORIGENMERC().trimmed();
    c.cotizacion1 = o.COTIZ1();
    c.cotizacion = o.COTIZ2();
    c.transporte = o.TRANSPORTE().trimmed();
    c.proveedor = o.Proveedor().trimmed();
    return OrdenLeida{o.COMPREC().trimmed(), o.FECHAREC(), o.APROBADA().trimmed()};
}

std::optional<FocoRecepcion> ControloCampos(Cabecera &c, const QString &codigoMovimiento)
{
    const bool conHistorico = !c.historico.trimmed().isEmpty();
    const std::optional<OrdenLeida> o = LeoOrdenImportacion(c);
    if (!o)
        return focoCabecera(conHistorico ? "TXTOrdenImp" : "TXTHistorico");
    if (!o->comprobanteRecepcion.isEmpty() || o->fechaRecepcion.isValid())
        return rechazoCabecera(QStringLiteral("Ya se le realizó una recepción a esta orden de "
                                              "importación."),
                               Dialogos::Icono::Critico, "TXTOrdenImp");
    if (o->aprobada.isEmpty())
        return rechazoCabecera(QStringLiteral("La Orden deImportación NO esta Aprobada para "
                                              "Recepcionarla."),
                               Dialogos::Icono::Critico, "TXTOrdenImp");
    if (!LeoCodigoMovimiento(codigoMovimiento, c.movimiento, kTitulo))
        return focoCabecera("COMCodMovimiento");
    if (!RutinasDorsel::ControloFechaEmision(c.contable, false, false, false, true, false))
        return focoCabecera("TXTFecContabilizacion");
    if (c.cotizacion1 == 0)
        return rechazoCabecera(QStringLiteral("La Cotización 1 de la Orden de Importación no "
                                              "puede ser cero"),
                               Dialogos::Icono::Exclamacion, "TXTOrdenImp");
    if (c.cotizacion == 0)
        return rechazoCabecera(QStringLiteral("La Cotización 2 de la Orden de Importación no "
                                              "puede ser cero"),
                               Dialogos::Icono::Exclamacion, "TXTOrdenImp");
    ClsProveedo proveedor;
    proveedor.setConexionActiva(Gestion());
    c.razonSocial = proveedor.Leer(c.proveedor) ? proveedor.RAZONSOC().trimmed() : QString();
    if (c.sucursal.trimmed().isEmpty())
        return focoCabecera("COMSucursal");
    return std::nullopt;
}

std::optional<NecesidadesCuenta> ControloCuenta(Cabecera &c)
{
    if (c.cuenta.trimmed().isEmpty()) {
        c.centroCostos.clear();
        c.areaNegocio.clear();
        return NecesidadesCuenta{};
    }
    const RutinasSarvel::CuentaContable k = RutinasSarvel::LeoCuentaContable(c.cuenta);
    if (!k.Ok || k.Nombre == QLatin1String("INEXISTENTE")) {
        Dialogos::MsgBox(QStringLiteral("No Existe la Cuenta o es No Imputable."),
                         Dialogos::Icono::Informacion, QString());
        return std::nullopt;
    }
    const NecesidadesCuenta n{k.ExigeCentro == QLatin1String("S"),
                              k.ExigeArea == QLatin1String("S")};
    if (!n.centro)
        c.centroCostos.clear();
    if (!n.area)
        c.areaNegocio.clear();
    return n;
}

std::optional<FocoRecepcion> ControloDatos(Cabecera &c)
{
    const std::optional<NecesidadesCuenta> n = ControloCuenta(c);
    if (!n)
        return focoCabecera("TXTCuenta");
    if (n->centro && !RutinasSarvel::LeoCentroCostos(c.centroCostos, c.nombreImputacion, true))
        return focoCabecera("TXTCCosto");
    if (n->area && !RutinasSarvel::LeoAreaNegocio(c.areaNegocio, c.nombreImputacion, true))
        return focoCabecera("TXTANegocio");
    if (c.despacho.trimmed().isEmpty())
        return focoCabecera("TXTDespacho");
    if (c.aduana.trimmed().isEmpty())
        return focoCabecera("COMAduana");
    if (c.origen.trimmed().isEmpty())
        return focoCabecera("COMOrigen");
    if (c.cotizacion <= 0)
        return rechazoCabecera(QStringLiteral("La cotización no puede ser cero."),
                               Dialogos::Icono::Exclamacion, "TXTCotizacion");
    return std::nullopt;
}

} // namespace RecepcionImportacion

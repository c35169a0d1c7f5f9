/*
 * Validates a purchase item without touching widgets. Controlo goes through the fields in a fixed
 * order and stops at the first refusal, returning the name of the control to focus. It works on
 * the caller's item, writing names, the account number and cleared fields as it advances, so a
 * refused item may already be partly changed. Some rules apply only to the installation named in
 * DatosGenerales.NMOD. The AFE helpers build and remove the same tag, which Controlo uses to
 * refresh the additional description.
 */
#include "ItemCompra.h"

#include "ClsArticulo.h"
#include "ClsProveedo.h"
#include "CompradoresArticulos.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "LineaImputacion.h"
#include "ModificacionesMenus.h"
#include "RutinasDorselCentrosCostos.h"
#include "RutinasGeneralesTextos.h"
#include "RutinasSarvelCuentas.h"
#include "TablasFilas.h"

namespace ControlesItemCompra {

namespace {

// The single place where the tag is spelled, so that adding and removing it look for the same
// text.
QString etiqueta(const QString &afe)
{
    return QStringLiteral("AFE=") + afe.trimmed();
}

void informo(const QString &texto, const QString &titulo)
{
    Dialogos::MsgBox(texto, Dialogos::Icono::Informacion, titulo);
}

bool instalacion(const char *codigo)
{
    return DatosGenerales.NMOD == QLatin1String(codigo);
}

} // namespace

QString ConAFE(const QString &descripcion, const QString &afe)
{
    if (afe.trimmed().isEmpty())
        return descripcion;
    return descripcion + QLatin1Char(' ') + etiqueta(afe);
}

QString SinAFE(const QString &descripcion, const QString &afe)
{
    if (afe.trimmed().isEmpty())
        return descripcion;
    const QString tag = etiqueta(afe);
    QString d = descripcion;
    // The search resumes where the text was cut, which also finds a tag that has just moved there.
    // With "Bomba AFE=12 AFE=12" the first pass removes seven characters from index 5, and the
    // second finds the remaining tag and leaves "Bomba".
    for (qsizetype i = d.indexOf(tag); i >= 0; i = d.indexOf(tag, i)) {
        const qsizetype desde = i > 0 && d.at(i - 1) == u' ' ? i - 1 : i;
        d.remove(desde, i + tag.size() - desde);
        i = desde;
    }
    return d;
}

// An empty account returns the default result, which is valid and requires nothing. The caller's
// text is trimmed in place and replaced by the number read only when the account is valid, so a
// refused entry stays as typed.
Cuenta LeoCuenta(QString &cuenta)
{
    Cuenta c;
    cuenta = cuenta.trimmed();
    if (cuenta.isEmpty())
        return c;
    const LineaImputacion::Cuenta leida = LineaImputacion::LeoCuenta(cuenta, false);
    c.valida = leida.valida;
    c.nombre = leida.nombre;
    c.exigeCentro = leida.exigeCentro;
    c.exigeArea = leida.exigeArea;
    if (leida.valida)
        cuenta = leida.numero;
    return c;
}

std::optional<QString> Controlo(ItemCompra &item, bool conAfe, const QString &bloqueos,
                                const QString &titulo)
{
    ClsArticulo articulo;
    articulo.setConexionActiva(Gestion());
    if (item.articulo.trimmed().isEmpty() || !articulo.Leer(item.articulo.trimmed(), true))
        return QStringLiteral("TXTArticulo");
    item.descripcion = articulo.DESCRIP().trimmed();
    // An article with double measure needs packages once it has a quantity: 10 units with 0
    // packages is refused, while 0 units passes.
    if (articulo.DOBLEMED() == QLatin1String("S") && item.cantidad != 0 && item.bultos == 0)
        return QStringLiteral("TXTBultos");
    if (!RutinasGenerales::ControloLineasTexto(item.desAdic,
                                               QStringLiteral("Descripción Adicional"), 3, 50))
        return QStringLiteral("TXTDescripcion");
    if (item.presentacion.trimmed().isEmpty())
        return QStringLiteral("COMPresentacion");
    // The supplier is optional, so only a filled code has to exist.
    if (!item.proveedor.trimmed().isEmpty()) {
        ClsProveedo proveedor;
        proveedor.setConexionActiva(Gestion());
        if (!proveedor.Leer(item.proveedor.trimmed(), true))
            return QStringLiteral("TXTProveedor");
        item.razonSocial = proveedor.RAZONSOC().trimmed();
    }
    if (item.sector.trimmed().isEmpty())
        return QStringLiteral("COMSector");
    if (item.comprador.trimmed().isEmpty())
        return QStringLiteral("COMComprador");
    // A general buyer buys any article; any other only those related to it.
    const QString funcion =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI811") + item.comprador.trimmed());
    // The flag is the character at index 30 of the row. A missing or shorter row yields an empty
    // string there, so the buyer then needs the relation with the article.
    if (funcion.mid(30, 1) != QLatin1String("S") &&
        !RelacionCompradorArticulo::Existe(item.comprador, item.articulo)) {
        informo(
            QStringLiteral("El Comprador NO esta habilitado para comprar el Artículo ingresado."),
            titulo);
        return QStringLiteral("COMComprador");
    }
    // Compared only when both dates are set; a due date equal to the emission date is accepted.
    if (item.vencimiento.isValid() && item.emision.isValid() && item.vencimiento < item.emision) {
        informo(QStringLiteral("La Fecha de Vencimiento NO puede ser menor a la Fecha de Emisión "
                               "del Requerimiento."),
                titulo);
        return QStringLiteral("TXTFechaVencimiento");
    }
    const bool gisp = instalacion("GISP");
    // Must come before LeoCuenta, which accepts an empty account.
    if (gisp && item.imputacion.trimmed().isEmpty()) {
        informo(QStringLiteral("No Existe la Cuenta."), titulo);
        return QStringLiteral("TXTImputacion");
    }
    const Cuenta cuenta = LeoCuenta(item.imputacion);
    if (!cuenta.valida) {
        informo(QStringLiteral("No Existe la Cuenta o es No Imputable."), titulo);
        return QStringLiteral("TXTImputacion");
    }
    const bool conCuenta = !item.imputacion.isEmpty();
    // Clearing comes before the checks below, so a cost centre or business area the account does
    // not use cannot cause a refusal. Past this point a filled one means that the account requires
    // it.
    if (!conCuenta || !cuenta.exigeCentro)
        item.ccostos.clear();
    if (!conCuenta || !cuenta.exigeArea)
        item.anegocio.clear();
    QString nombre;
    if (!item.ccostos.trimmed().isEmpty() || (conCuenta && cuenta.exigeCentro)) {
        if (!RutinasSarvel::LeoCentroCostos(item.ccostos, nombre, true))
            return QStringLiteral("TXTCCosto");
    }
    // The combination is checked even when the centre is empty, after the centre itself has been
    // found to exist if there is one.
    if (!RutinasDorsel::ControloCuentaCentroCostos(item.imputacion, item.ccostos))
        return QStringLiteral("TXTCCosto");
    if (!item.anegocio.trimmed().isEmpty() || (conCuenta && cuenta.exigeArea)) {
        if (!RutinasSarvel::LeoAreaNegocio(item.anegocio, nombre, true))
            return QStringLiteral("TXTANegocio");
    }
    if (!RutinasDorsel::ControloCuentaAreaNegocio(item.imputacion, item.anegocio))
        return QStringLiteral("TXTANegocio");
    if (gisp && conAfe && item.afe.trimmed().isEmpty())
        return QStringLiteral("COMQuarlin");
    if (instalacion("SULD"))
        Modificaciones::AbroFormularioModificacion(100, 5);
    if (gisp) {
        if (item.bienUso.trimmed().isEmpty())
            return QStringLiteral("COMBienUso");
        if (!conAfe)
            item.afe.clear();
        // Taking the tag off first keeps it from piling up when the item is accepted again with
        // the same code: "Bomba AFE=12" becomes "Bomba" and then "Bomba AFE=12" once more. With a
        // blank AFE the text is unchanged.
        item.desAdic = ConAFE(SinAFE(item.desAdic, item.afe), item.afe);
    }
    // The due date becomes compulsory only when index 5 of `bloqueos` is "S"; a shorter string
    // leaves it optional.
    if (instalacion("QELM") && bloqueos.mid(5, 1) == QLatin1String("S") &&
        !item.vencimiento.isValid()) {
        informo(QStringLiteral("La fecha de vencimiento no puede estar en blanco."), titulo);
        return QStringLiteral("TXTFechaVencimiento");
    }
    return std::nullopt;
}

} // namespace ControlesItemCompra

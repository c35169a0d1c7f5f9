#include "AsignacionProveedores.h"

#include "ClsArticulo.h"
#include "ClsProveedo.h"
#include "ClsReqitems.h"
#include "ClsReqprov.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "RutinasDorselNumeracion.h"
#include "Sistema.h"
#include "Transaccion.h"

#include <functional>
#include <optional>

namespace AsignacionProveedores {

namespace {

bool esNesk()
{
    return DatosGenerales.NMOD == QLatin1String("NESK");
}

// The run's request number of installation NESK, taken inside the run's transaction (so that
// a run rolled back gives it back); empty elsewhere. Nothing when it could not be taken.
std::optional<QString> numeroDeCorridaAsignacion()
{
    if (!esNesk())
        return QString();
    QString clave =
        QStringLiteral("SI091CO") + DatosGenerales.Sucursal.leftJustified(4, u' ', true);
    int casilla = 1;
    const QString numero = RutinasDorsel::ObtengoProximoNumero(clave, casilla, 1);
    if (numero.isEmpty())
        return std::nullopt;
    return numero;
}

// Inserts the supplier line of the item as read now (a row gone meanwhile is told by its
// record and inserts nothing).
bool insertoLineaAsignada(const Item &i, const QString &proveedor, const QString &corrida)
{
    ClsReqitems item;
    item.setConexionActiva(Gestion());
    if (!item.Leer(i.departamento, i.numero, i.item, true))
        return false;
    const QDate hoy = QDate::currentDate();
    ClsReqprov linea;
    linea.setConexionActiva(Gestion());
    linea.setDepartamento(i.departamento);
    linea.setNUMERO(i.numero);
    linea.setITEM(i.item);
    linea.setProveedor(proveedor);
    linea.setPRESENT(item.PRESENT());
    linea.setBULTOS(item.BULTOS());
    linea.setCantidad(item.Cantidad());
    linea.setEstado(QStringLiteral("N"));
    linea.setFECASIG(hoy);
    linea.setREQAPROB2(QStringLiteral("S"));
    linea.setREQAPROB3(QStringLiteral("S"));
    linea.setSUGERIDO(QStringLiteral("N"));
    linea.setCOMPRAR(QStringLiteral("N"));
    linea.setMONEDA(QStringLiteral("P"));
    if (esNesk()) {
        linea.setNroPCO(corrida);
        linea.setFECHAPCO(hoy);
        linea.setFECINGCOT(hoy);
        linea.setFECENTREGA(item.FECVENC().isValid() ? item.FECVENC() : hoy);
        ClsProveedo p;
        p.setConexionActiva(Gestion());
        linea.setCONDCOMPRA(p.Leer(proveedor, false) ? p.CONDCPA() : QStringLiteral("01"));
        ClsArticulo a;
        a.setConexionActiva(Gestion());
        if (a.Leer(item.Articulo(), false))
            linea.setPrecio(a.PRECIOREP());
    }
    return linea.Grabar(QStringLiteral("I"));
}

// One run in one transaction: `inserto` answers false at the first failure, which rolls back
// every line of the run and its number.
bool corroAsignacion(const std::function<bool(const QString &corrida)> &inserto)
{
    const Sistema::RelojDeArena reloj;
    Transaccion t(Gestion());
    if (!t.Iniciada())
        return false;
    const std::optional<QString> corrida = numeroDeCorridaAsignacion();
    if (!corrida || !inserto(*corrida))
        return false;
    return t.commit();
}

// An approved ("A") or generated ("G") line stays: told.
bool asignacionCerrada(const QString &proveedor, const QString &estado)
{
    const QString e = estado.trimmed();
    if (e != QLatin1String("A") && e != QLatin1String("G"))
        return false;
    Dialogos::MsgBox(QStringLiteral("La Asignación al proveedor ") + proveedor +
                         (e == QLatin1String("A") ? QStringLiteral(" esta Aprobada")
                                                  : QStringLiteral(" esta Generada")) +
                         QStringLiteral(", No se puede eliminar"),
                     Dialogos::Icono::Informacion, kTitulo);
    return true;
}

} // namespace

Condiciones CondicionItems(const QString &usuario, const QDate &desde, const QDate &hasta,
                           Condicion condicion)
{
    Condiciones c;
    c.where = QStringLiteral(
        " WHERE REQCABEZA.DEPARTAMENTO=REQITEMS.DEPARTAMENTO AND REQCABEZA.NUMERO=REQITEMS.NUMERO"
        " AND ARTICULO.NUMERO=REQITEMS.ARTICULO AND (REQITEMS.COMPRADOR=? OR "
        "REQITEMS.COMPRADOR='GENERICO')"
        " AND (REQCABEZA.USRAPROB2 IS NOT NULL OR REQCABEZA.REQAPROB2='N') "
        " AND REQCABEZA.FECEMISION>=? AND REQCABEZA.FECEMISION<=? AND REQITEMS.FECRECHAZO IS "
        "NULL");
    c.valores = {usuario, desde, hasta};
    if (condicion != Condicion::Todos)
        c.where +=
            QStringLiteral(" AND (SELECT COUNT(*) FROM REQPROV WHERE "
                           "REQPROV.DEPARTAMENTO=REQITEMS.DEPARTAMENTO AND "
                           "REQPROV.NUMERO=REQITEMS.NUMERO AND REQPROV.ITEM=REQITEMS.ITEM)") +
            (condicion == Condicion::Asignados ? QStringLiteral(">0") : QStringLiteral("=0"));
    return c;
}

bool LeeRegistro(const Item &item, const QString &proveedor, bool mensaje)
{
    ClsReqprov linea;
    linea.setConexionActiva(Gestion());
    if (!linea.Leer(item.departamento, item.numero, item.item, proveedor, false))
        return false;
    if (mensaje)
        Dialogos::MsgBox(QStringLiteral("Ya esta asignado el Proveedor ") + proveedor.trimmed() +
                             QLatin1Char('.'),
                         Dialogos::Icono::Informacion, kTitulo);
    return true;
}

bool AsignoProveedores(const Item &item, const QStringList &proveedores)
{
    return corroAsignacion([&](const QString &corrida) {
        for (const QString &proveedor : proveedores)
            if (!LeeRegistro(item, proveedor, true) &&
                !insertoLineaAsignada(item, proveedor.trimmed(), corrida))
                return false;
        return true;
    });
}

bool AsignoAutomatico(const std::vector<Item> &items)
{
    if (Dialogos::MsgBox(QString::fromUtf8("Está seguro que desea Asignar Automáticamente "
                                           "el(los) item(s) seleccionado(s) ?"),
                         Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return false;
    const bool hecho = corroAsignacion([&](const QString &corrida) {
        for (const Item &i : items) {
            ClsReqitems item;
            item.setConexionActiva(Gestion());
            if (!item.Leer(i.departamento, i.numero, i.item, true))
                return false;
            QString proveedor = item.Proveedor().trimmed();
            if (proveedor.isEmpty()) {
                ClsArticulo articulo;
                articulo.setConexionActiva(Gestion());
                if (articulo.Leer(item.Articulo(), false))
                    proveedor = articulo.PROVEEDOR().trimmed();
            }
            if (proveedor.isEmpty() || LeeRegistro(i, proveedor, false))
                continue;
            if (!insertoLineaAsignada(i, proveedor, corrida))
                return false;
        }
        return true;
    });
    if (hecho)
        Dialogos::MsgBox(QStringLiteral("Proceso Terminado"), Dialogos::Icono::Informacion,
                         kTitulo);
    return hecho;
}

bool EliminoAsignacion(const Item &item, const QString &proveedor, const QString &estado)
{
    const QString p = proveedor.trimmed();
    if (asignacionCerrada(p, estado))
        return false;
    if (Dialogos::MsgBox(QString::fromUtf8("Desea eliminar la Asignación del Proveedor ") + p +
                             QLatin1Char('?'),
                         Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return false;
    Transaccion t(Gestion());
    if (!t.Iniciada())
        return false;
    // The line as it stands now: another workstation may have approved or deleted it since the
    // grid was read.
    ClsReqprov linea;
    linea.setConexionActiva(Gestion());
    if (!linea.Leer(item.departamento, item.numero, item.item, p, true) ||
        asignacionCerrada(p, linea.Estado()))
        return false;
    return linea.Eliminar() && t.commit();
}

} // namespace AsignacionProveedores

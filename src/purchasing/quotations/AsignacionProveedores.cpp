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
#include <vector>

namespace AsignacionProveedores {

namespace {

bool esNesk()
{
    return DatosGenerales.NMOD == QLatin1String("NESK");
}

// What a run tells the user, kept until its transaction has ended: a message shown while it is
// open would hold its rows for as long as the user takes to read it.
using AvisosAsignacion = std::vector<std::function<void()>>;

void avisoAsignacion(AvisosAsignacion &avisos, const QString &texto)
{
    avisos.push_back([texto] { Dialogos::MsgBox(texto, Dialogos::Icono::Informacion, kTitulo); });
}

// The run's request number of installation NESK, taken inside the run's transaction (so that
// a run rolled back gives it back); empty elsewhere. Nothing when it could not be taken.
std::optional<QString> numeroDeCorridaAsignacion(AvisosAsignacion &avisos)
{
    if (!esNesk())
        return QString();
    QString clave =
        QStringLiteral("SI091CO") + DatosGenerales.Sucursal.leftJustified(4, u' ', true);
    int casilla = 1;
    QString motivo;
    const QString numero = RutinasDorsel::ObtengoProximoNumero(clave, casilla, 1, &motivo);
    if (numero.isEmpty()) {
        avisoAsignacion(avisos, motivo);
        return std::nullopt;
    }
    return numero;
}

// The requisition item as it stands now; one gone meanwhile is told by its record once the
// run has ended.
bool leoItemAsignado(ClsReqitems &item, const Item &i, AvisosAsignacion &avisos)
{
    item.setConexionActiva(Gestion());
    if (item.Leer(i.departamento, i.numero, i.item, false))
        return true;
    avisos.push_back([i] {
        ClsReqitems ausente;
        ausente.setConexionActiva(Gestion());
        ausente.Leer(i.departamento, i.numero, i.item, true);
    });
    return false;
}

// Inserts the supplier line of the item as read now.
bool insertoLineaAsignada(const Item &i, const QString &proveedor, const QString &corrida,
                          AvisosAsignacion &avisos)
{
    ClsReqitems item;
    if (!leoItemAsignado(item, i, avisos))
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

// Whether the item has a line of the supplier, read without message.
bool existeLineaAsignada(const Item &item, const QString &proveedor)
{
    ClsReqprov linea;
    linea.setConexionActiva(Gestion());
    return linea.Leer(item.departamento, item.numero, item.item, proveedor, false);
}

QString textoYaAsignado(const QString &proveedor)
{
    return QStringLiteral("Ya esta asignado el Proveedor ") + proveedor.trimmed() +
           QLatin1Char('.');
}

// One run in one transaction: `inserto` answers false at the first failure, which rolls back
// every line of the run and its number. What the run had to tell is told once it has ended.
bool corroAsignacion(
    const std::function<bool(const QString &corrida, AvisosAsignacion &avisos)> &inserto)
{
    AvisosAsignacion avisos;
    bool hecho = false;
    {
        const Sistema::RelojDeArena reloj;
        Transaccion t(Gestion());
        if (t.Iniciada()) {
            const std::optional<QString> corrida = numeroDeCorridaAsignacion(avisos);
            hecho = corrida && inserto(*corrida, avisos) && t.commit();
        }
    }
    for (const auto &aviso : avisos)
        aviso();
    return hecho;
}

// An approved ("A") or generated ("G") line stays: what tells it, empty for any other state.
QString textoCerrada(const QString &proveedor, const QString &estado)
{
    const QString e = estado.trimmed();
    if (e != QLatin1String("A") && e != QLatin1String("G"))
        return {};
    return QStringLiteral("La Asignación al proveedor ") + proveedor +
           (e == QLatin1String("A") ? QStringLiteral(" esta Aprobada")
                                    : QStringLiteral(" esta Generada")) +
           QStringLiteral(", No se puede eliminar");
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

bool AsignoProveedores(const Item &item, const QStringList &proveedores)
{
    return corroAsignacion([&](const QString &corrida, AvisosAsignacion &avisos) {
        for (const QString &proveedor : proveedores) {
            if (existeLineaAsignada(item, proveedor))
                avisoAsignacion(avisos, textoYaAsignado(proveedor));
            else if (!insertoLineaAsignada(item, proveedor.trimmed(), corrida, avisos))
                return false;
        }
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
    const bool hecho = corroAsignacion([&](const QString &corrida, AvisosAsignacion &avisos) {
        for (const Item &i : items) {
            ClsReqitems item;
            if (!leoItemAsignado(item, i, avisos))
                return false;
            QString proveedor = item.Proveedor().trimmed();
            if (proveedor.isEmpty()) {
                ClsArticulo articulo;
                articulo.setConexionActiva(Gestion());
                if (articulo.Leer(item.Articulo(), false))
                    proveedor = articulo.PROVEEDOR().trimmed();
            }
            if (proveedor.isEmpty() || existeLineaAsignada(i, proveedor))
                continue;
            if (!insertoLineaAsignada(i, proveedor, corrida, avisos))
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
    if (const QString cerrada = textoCerrada(p, estado); !cerrada.isEmpty()) {
        Dialogos::MsgBox(cerrada, Dialogos::Icono::Informacion, kTitulo);
        return false;
    }
    if (Dialogos::MsgBox(QString::fromUtf8("Desea eliminar la Asignación del Proveedor ") + p +
                             QLatin1Char('?'),
                         Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return false;
    // The line as it stands now: another workstation may have approved or deleted it since the
    // grid was read. What stops the delete is told once the transaction has ended.
    QString aviso;
    bool eliminada = false;
    bool ausente = false;
    {
        Transaccion t(Gestion());
        if (!t.Iniciada())
            return false;
        ClsReqprov linea;
        linea.setConexionActiva(Gestion());
        if (!linea.Leer(item.departamento, item.numero, item.item, p, false))
            ausente = true;
        else if (aviso = textoCerrada(p, linea.Estado()); aviso.isEmpty())
            eliminada = linea.Eliminar() && t.commit();
    }
    if (ausente) {
        ClsReqprov linea;
        linea.setConexionActiva(Gestion());
        linea.Leer(item.departamento, item.numero, item.item, p, true);
    }
    if (!aviso.isEmpty())
        Dialogos::MsgBox(aviso, Dialogos::Icono::Informacion, kTitulo);
    return eliminada;
}

} // namespace AsignacionProveedores

/*
 * Saves or deletes an article together with its rows in other tables. Grabar writes the article's
 * own record first, then prices, deposit limits and the extra rows of two installations, and calls
 * the web service at the end; bien carries the result along, so the first failure skips the rest.
 * The Graba functions turn edited values into rows that a FilasHijas compares with those read
 * earlier. The checks for repeated numbers, bar codes and tracked stock only read, and Grabar does
 * not call them, so they are left to the caller.
 */
#include "GrabacionArticulo.h"

#include "Auditoria.h"
#include "ClsArticulo.h"
#include "CorreoEventos.h"
#include "FormatoFecha.h"
#include "ModificacionesServicioWeb.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesTextos.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include "DatosGenerales.h"

namespace GrabacionArticulo {

namespace {

QVariant texto(const QString &t)
{
    return RutinasBaseDatos::ValorTexto(t);
}

// A failed query is fatal.
bool abro(clsConexion &cn, Recordset &rst, const QString &sentencia, const QVariantList &valores)
{
    return RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, cn.TipoDeCursor,
                                           cn.UbicacionCursor, cn) != 0;
}

// Tells whether the query returns a row. primera receives the first column, trimmed, only in that
// case; otherwise it is left as it was.
bool hayFila(clsConexion &cn, const QString &sentencia, const QVariantList &valores,
             QString *primera = nullptr)
{
    Recordset rst;
    if (!abro(cn, rst, sentencia, valores))
        return false;
    if (primera)
        *primera = rst.Fields(0).toString().trimmed();
    return true;
}

} // namespace

// After the fixed article and customer, the columns set the order of the values in a Fila: list,
// currency, tax letter, price, date. ListasGraba appends them in that order and
// FichasArticulo::ListasCarga reads them by position, so all three must change together.
FilasHijas FilasListas()
{
    using T = FilasHijas::Tipo;
    return FilasHijas(QStringLiteral("LISTAS"),
                      {{QStringLiteral("ARTICULO")}, {QStringLiteral("CLIENTE")}},
                      {{QStringLiteral("LISTA")}},
                      {{QStringLiteral("MONEDA")},
                       {QStringLiteral("INCLUYEIMP")},
                       {QStringLiteral("PRECIO"), T::Doble},
                       {QStringLiteral("FECULTACT"), T::Fecha}},
                      {{QStringLiteral("DESCTO"), 0.0}});
}

FilasHijas FilasDepositos()
{
    using T = FilasHijas::Tipo;
    return FilasHijas(
        QStringLiteral("DEPOSITOS"), {{QStringLiteral("ARTICULO")}}, {{QStringLiteral("DEPOSITO")}},
        {{QStringLiteral("STKMINIMO"), T::Doble}, {QStringLiteral("STKMAXIMO"), T::Doble}});
}

FilasHijas FilasNrosProveedor()
{
    return FilasHijas(QStringLiteral("RARTPROV"), {{QStringLiteral("ARTICULO")}},
                      {{QStringLiteral("PROVART")}});
}

// A row goes one way only, from an article to its substitute. The way back is another row under
// the other article, which SustitutosGraba writes.
FilasHijas FilasSustitutos()
{
    return FilasHijas(QStringLiteral("SUSTITUTOS"), {{QStringLiteral("ARTICULO")}},
                      {{QStringLiteral("SUSTITUTO")}});
}

bool ListasGraba(clsConexion &cn, const QString &articulo, std::vector<PrecioLista> &listas,
                 const QDate &hoy, FilasHijas &leidas)
{
    QList<FilasHijas::Fila> filas;
    for (PrecioLista &l : listas) {
        // A list without a price gets no row, so setting a price to 0 takes the list out of what
        // is saved.
        if (l.precio == 0)
            continue;
        // A price read as 100 and now 120 takes today's date; one left at 100 keeps its old date.
        // The exact comparison works because loading sets both doubles from the same value. The
        // new date also goes back into the caller's row.
        if (l.precio != l.precioLeido || l.fecha.trimmed().isEmpty())
            l.fecha = FormatoFecha::Texto(hoy);
        filas.append({l.lista, l.moneda, l.incluyeImpuestos, l.precio,
                      RutinasGenerales::ConviertoFecha(l.fecha, QStringLiteral("D"))});
    }
    return leidas.Grabo(cn, {articulo, QStringLiteral("0")}, filas,
                        QStringLiteral("Grabando Listas"));
}

bool DepositosGraba(clsConexion &cn, const QString &articulo,
                    const std::vector<LimiteDeposito> &depositos, int decimales, FilasHijas &leidos)
{
    QList<FilasHijas::Fila> filas;
    const auto cifras = static_cast<qint16>(decimales);
    for (const LimiteDeposito &d : depositos) {
        // Rounded before the test for zero: with two decimals a minimum of 0.004 becomes 0 and
        // counts as none.
        const double minimo = RutinasGenerales::RedondeoDecimales(d.minimo, cifras);
        // A deposit without a minimum keeps no row, whatever its maximum.
        if (d.deposito.trimmed().isEmpty() || minimo == 0)
            continue;
        filas.append({d.deposito, minimo, RutinasGenerales::RedondeoDecimales(d.maximo, cifras)});
    }
    return leidos.Grabo(cn, {articulo}, filas, QStringLiteral("Grabando Depositos"));
}

std::optional<NumeroRepetido> NrosProveedorControl(clsConexion &cn, const QString &articulo,
                                                   const QStringList &numeros)
{
    // Stops at the first number that another article already has. The position returned counts
    // blank entries too, so it points into the list as the caller gave it.
    for (qsizetype i = 0; i < numeros.size(); ++i) {
        const QString numero = numeros.at(i).trimmed();
        if (numero.isEmpty())
            continue;
        QString otro;
        if (hayFila(cn,
                    QStringLiteral("SELECT ARTICULO FROM RARTPROV WHERE PROVART = ? AND "
                                   "ARTICULO <> ?"),
                    {texto(numero), texto(articulo)}, &otro))
            return NumeroRepetido{i, otro};
    }
    return std::nullopt;
}

bool NrosProveedorGraba(clsConexion &cn, const QString &articulo, const QStringList &numeros,
                        FilasHijas &leidos)
{
    QList<FilasHijas::Fila> filas;
    for (const QString &n : numeros)
        if (!n.trimmed().isEmpty())
            filas.append({n.trimmed().toUpper()});
    return leidos.Grabo(cn, {articulo}, filas, QStringLiteral("Grabando Nros de Proveedores"));
}

// Keeps the substitutes as a group whose members list each other. If article A had B and C and now
// has B and D, A's rows become B and D, B loses C and gains D, C loses A and B, and D gains A and
// B. A failure midway returns false without undoing the earlier writes, so this must run inside
// the caller's transaction.
bool SustitutosGraba(clsConexion &cn, const QString &articulo, const QStringList &sustitutos,
                     FilasHijas &leidos)
{
    const QString a = articulo.trimmed();
    const QString titulo = QStringLiteral("Grabando Sustitutos");
    // Codes are compared as the database compares them, without regard to case.
    const auto igual = [](const QString &x, const QString &y) {
        return x.compare(y, Qt::CaseInsensitive) == 0;
    };
    QStringList anteriores;
    for (const FilasHijas::Fila &f : leidos.Leidas())
        anteriores << f.value(0).toString();
    QStringList nuevos;
    QList<FilasHijas::Fila> filas;
    // Only the first spelling of a code stays: "ab1" followed by "AB1" gives one row.
    for (const QString &s : sustitutos)
        if (!s.trimmed().isEmpty() && !nuevos.contains(s.trimmed(), Qt::CaseInsensitive)) {
            nuevos << s.trimmed();
            filas.append({s.trimmed()});
        }
    // The former members the article still lists: another workstation that took a member out
    // of the group meanwhile took away the article's row to it as well.
    QStringList siguen{a};
    // This read has to come before leidos.Grabo, which changes the very rows it looks at. A result
    // of 0 is an error only when cn.Fallo() says so; otherwise the article has no substitutes
    // stored. The list starts with the article itself, because it belongs to each member's group.
    Recordset rst;
    if (RutinasBaseDatos::LeoEnGrabacion(
            rst, QStringLiteral("SELECT SUSTITUTO FROM SUSTITUTOS WHERE ARTICULO = ?"), {texto(a)},
            cn, titulo) == 0 &&
        cn.Fallo())
        return false;
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext())
        siguen << rst.Texto(QStringLiteral("SUSTITUTO")).trimmed();
    if (!leidos.Grabo(cn, {a}, filas, titulo))
        return false;

    // A member of a group lists the article and the other members. Each member's rows are
    // written as differences from the former group: a row to a member dropped is deleted, a
    // row to a member added is inserted, and a pair of members both still in the group gets
    // back a row that is missing, as the group asks. A pair with a member that another
    // workstation took out meanwhile stays as it left it, and a member's rows outside the
    // group are never touched.
    const auto grupo = [&](const QStringList &miembros, const QString &de) {
        // Gives the rows that member de should have: the article first, then the other members. A
        // code outside the group gets an empty list, which is how a dropped member loses its rows.
        QStringList g;
        if (!miembros.contains(de, Qt::CaseInsensitive))
            return g;
        g << a;
        for (const QString &m : miembros)
            if (!igual(m, de) && !igual(m, a))
                g << m;
        return g;
    };
    // Joins the new members with the dropped ones, because a dropped member also has rows to
    // delete.
    QStringList miembros = nuevos;
    for (const QString &f : anteriores)
        if (!miembros.contains(f, Qt::CaseInsensitive))
            miembros << f;
    for (const QString &m : miembros) {
        if (igual(m, a))
            continue;
        const QStringList ahora = grupo(nuevos, m);
        QList<FilasHijas::Fila> sabidas;
        // sabidas holds the rows taken as already stored. A former row that should go is listed
        // here but not in quedan, so it is deleted. One that should stay is left out, so it counts
        // as new and is put back if missing. When m or x is no longer in siguen, a row that should
        // stay is in both lists and nothing is written for it.
        for (const QString &x : grupo(anteriores, m))
            if (!ahora.contains(x, Qt::CaseInsensitive) ||
                !siguen.contains(m, Qt::CaseInsensitive) ||
                !siguen.contains(x, Qt::CaseInsensitive))
                sabidas.append({x});
        QList<FilasHijas::Fila> quedan;
        for (const QString &x : ahora)
            quedan.append({x});
        FilasHijas reciprocos = FilasSustitutos();
        // Takes the place of Leo: the member's stored rows are not loaded here, so those outside
        // the group do not enter the comparison.
        reciprocos.Supongo(sabidas);
        if (!reciprocos.Grabo(cn, {m}, quedan,
                              nuevos.contains(m, Qt::CaseInsensitive)
                                  ? QStringLiteral("Grabando Sustituto Reciproco")
                                  : QStringLiteral("Eliminando Sustitutos Reciprocos")))
            return false;
    }
    return true;
}

std::optional<QString> MismoFinal(clsConexion &cn, const QString &numero)
{
    // Compares the last six characters only: "AB123456" matches a stored number ending in
    // "123456". The query does not exclude numero itself, so an article already stored can be its
    // own match.
    QString otro;
    if (hayFila(cn, QStringLiteral("SELECT NUMERO FROM ARTICULO WHERE RIGHT$(NUMERO,6) = ?"),
                {texto(numero.trimmed().right(6))}, &otro))
        return otro;
    return std::nullopt;
}

std::optional<QString> MismasBarras(clsConexion &cn, const QString &barras, const QString &numero)
{
    QString otro;
    if (hayFila(cn,
                QStringLiteral("SELECT NUMERO FROM ARTICULO WHERE CODBARRAS = ? AND NUMERO <> ?"),
                {texto(barras.trimmed()), texto(numero.trimmed())}, &otro))
        return otro;
    return std::nullopt;
}

std::optional<QString> DespachoSerie(clsConexion &cn, const QString &articulo, bool serie,
                                     bool despacho, bool partida)
{
    // Rows with both a dispatch and a lot are not examined.
    struct Control
    {
        bool marcada;
        const char *sentencia;
        const char *mensaje;
    };
    // Tested in this order, and the first one found gives the message. While marcada is true its
    // rows are allowed and the query is not run.
    const Control controles[] = {
        {serie, "SELECT ARTICULO FROM NROSERIE WHERE ARTICULO = ?",
         "El articulo tiene ingresados números de serie y no esta tildada la opción de Números "
         "de Serie."},
        {despacho,
         "SELECT DESPACHO FROM DESPACHO WHERE ARTICULO = ? AND DESPACHO <> '000000000000' AND "
         "PARTIDA = '000000000000'",
         "El articulo tiene ingresados despachos y no esta tildada la opción de Despacho."},
        {partida,
         "SELECT PARTIDA FROM DESPACHO WHERE ARTICULO = ? AND DESPACHO = '000000000000' AND "
         "PARTIDA <> '000000000000'",
         "El articulo tiene ingresadas partidas y no esta tildada la opción de Partida."}};
    for (const Control &c : controles)
        if (!c.marcada &&
            hayFila(cn, QString::fromLatin1(c.sentencia), {texto(articulo.trimmed())}, nullptr))
            return QString::fromUtf8(c.mensaje);
    return std::nullopt;
}

GrabacionRegistro::Resultado Grabar(ClsArticulo &articulo, Edicion &edicion)
{
    clsConexion &cn = *articulo.ConexionActiva();
    const QString numero = articulo.NUMERO().trimmed();
    // A new article has no rows of its own yet. What these sets remember can belong to an article
    // loaded before, and comparing with it could leave out rows that look already stored.
    if (edicion.nuevo)
        for (FilasHijas *f : {&edicion.listasLeidas, &edicion.depositosLeidos,
                              &edicion.nrosProveedorLeidos, &edicion.sustitutosLeidos})
            f->Olvido();
    GrabacionRegistro grabacion(cn, QStringLiteral("el Artículo ") + numero,
                                QStringLiteral("Artículos"));
    grabacion.Sigo(articulo);
    for (FilasHijas *f : {&edicion.listasLeidas, &edicion.depositosLeidos,
                          &edicion.nrosProveedorLeidos, &edicion.sustitutosLeidos})
        grabacion.Sigo(*f);
    bool bien = grabacion.Iniciada();
    if (bien && edicion.nuevo) {
        bien = articulo.Grabar(QStringLiteral("I"));
    } else if (bien) {
        bien = articulo.Grabar(QStringLiteral("U"));
        // A change of prices or limits alone is a change of the article too.
        if (bien && (edicion.listasModificadas || edicion.depositosModificados))
            bien = articulo.ActualizarFechaUltModificacion(numero);
    }
    // A new article writes its prices even when they are not marked as modified, since none are
    // stored for it yet; the limits and extras below follow the same rule.
    if (bien && (edicion.listasModificadas || edicion.nuevo))
        bien = ListasGraba(cn, numero, edicion.listas, QDate::currentDate(), edicion.listasLeidas);
    if (bien && (edicion.depositosModificados || edicion.nuevo))
        bien = DepositosGraba(cn, numero, edicion.depositos, DatosGenerales.DecimalCantidades,
                              edicion.depositosLeidos);
    if (bien && (edicion.extrasModificados || edicion.nuevo)) {
        if (cn.NMOD == QLatin1String("MEGO"))
            bien =
                NrosProveedorGraba(cn, numero, edicion.nrosProveedor, edicion.nrosProveedorLeidos);
        else if (cn.NMOD == QLatin1String("WERN"))
            bien = SustitutosGraba(cn, numero, edicion.sustitutos, edicion.sustitutosLeidos);
    }
    // The web service hears of the article last, once every write of ours has been taken, so
    // that it is never told of an article that a later step would undo.
    if (bien && edicion.nuevo && cn.NMOD == QLatin1String("GISP"))
        bien = Modificaciones::EnvioArticuloServicioWeb(
            numero, articulo.DESCRIP(), articulo.PRESCOMPRA(), articulo.ORIGEN(),
            articulo.INVENTARIO(), articulo.FACTURABLE(), articulo.MARCA(), articulo.DESPACHO(),
            articulo.PARTIDA(), articulo.NROSERIE());
    // Termino gets the final bien and gives the outcome. The audit entry is written only when that
    // outcome is a success, so a save that failed leaves no entry here.
    const GrabacionRegistro::Resultado resultado = grabacion.Termino(bien);
    if (resultado)
        RutinasSarvel::GraboAuditoria(QStringLiteral("AR"),
                                      edicion.nuevo ? QStringLiteral("N") : QStringLiteral("M"),
                                      numero, articulo.Diferencias(), QStringLiteral("ARTICULO"));
    return resultado;
}

bool Eliminar(ClsArticulo &articulo, const QString &numero)
{
    // The deletion takes the article's movements, orders and formulas with it: checked again
    // once the tables that would keep it are held, so that what another workstation gives the
    // article between the window's check and this deletion stops it instead of going with it.
    clsConexion &cn = *articulo.ConexionActiva();
    Transaccion transaccion(cn);
    // The order of the conditions matters because || stops at the first failure: the transaction
    // begins, the tables are held, the article is verified, and only then is it deleted. Returning
    // here skips commit().
    if (!transaccion.Iniciada() ||
        !RutinasBaseDatos::SostengoTablas(
            cn,
            {QStringLiteral("ITITEMS"), QStringLiteral("OCITEMS"), QStringLiteral("PDITEMS"),
             QStringLiteral("DESPACHO"), QStringLiteral("NROSERIE"), QStringLiteral("OIITEMS"),
             QStringLiteral("COMPOSIC"), QStringLiteral("REQITEMS")},
            QStringLiteral("Eliminando Artículo")) ||
        !articulo.VerificarEliminacion(numero, true) || !articulo.Eliminar(numero))
        return false;
    RutinasSarvel::GraboAuditoria(QStringLiteral("AR"), QStringLiteral("E"), numero.trimmed(), {},
                                  QStringLiteral("ARTICULO"));
    return transaccion.commit();
}

// Deletes without the VerificarEliminacion call that Eliminar makes, so the caller must already
// have decided that the articles can go. One transaction covers the whole list: if the third of
// five numbers fails, commit() is not reached for the first two either.
bool EliminarIncondicional(ClsArticulo &articulo, const QStringList &numeros)
{
    Transaccion transaccion(*articulo.ConexionActiva());
    if (!transaccion.Iniciada())
        return false;
    for (const QString &numero : numeros) {
        if (!articulo.Eliminar(numero))
            return false;
        RutinasSarvel::GraboAuditoria(QStringLiteral("AR"), QStringLiteral("E"), numero.trimmed(),
                                      QStringLiteral("Eliminacion Incondicional"),
                                      QStringLiteral("ARTICULO"));
    }
    if (!transaccion.commit())
        return false;
    // The messages wait for commit() and so need a second loop; sent from the first one, they
    // could announce deletions that a later failure kept from being committed.
    for (const QString &numero : numeros)
        FRMMailWinsock::SendMail(QStringLiteral("2010102"),
                                 QStringLiteral("Articulo: ") + numero.trimmed());
    return true;
}

} // namespace GrabacionArticulo

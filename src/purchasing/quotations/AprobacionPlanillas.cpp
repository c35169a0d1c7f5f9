/*
 * Each action on a purchase sheet is driven by one row of a rule table that gives the approval
 * level, the state the lines must be in, the stamp to write and the wording. Ejecuto looks up the
 * row, runs the checks and questions, then holds the lines, writes them and commits in one
 * transaction before it reports. The guard text of the row is used again in the state check, the
 * line updates and the stamp, so they agree on what counts as an acceptable state. The approver's
 * row decides whether a level may be approved, and its amount limit decides whether a further
 * level is needed.
 */
#include "AprobacionPlanillas.h"

#include "ClsAprobadores.h"
#include "ComparacionPlanilla.h"
#include "Conexiones.h"
#include "Correo.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "Sistema.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QDate>

namespace AprobacionPlanillas {

namespace {

const QString kCambiadosPlanilla = QStringLiteral(
    "Los datos han sido cambiados por otra terminal. Oprima ACEPTAR para volver a intentar.");
const QString kGenerada = QStringLiteral("Ya se ha Generado la Orden de Compra para la Planilla "
                                         "de Compras, No se puede desaprobar.");
const QString kTituloAprobarPlanilla = QStringLiteral("Aprobar Planilla de Compras");
// Shared by the two suggestion actions and the first approval, so a sheet's suggestion can change
// only until someone approves it.
const QString kPendiente = QStringLiteral("USRAPROB1 IS NULL AND USRAPROB2 IS NULL");

// One action: the level it approves (0 none), the state the sheet's lines must all be in (a "?"
// stands for the user, who must own the level undone), what its stamp writes over the whole
// sheet, and the words of its question, statements and messages.
struct ReglaPlanilla
{
    // The table below fills these fields with designated initialisers, which C++20 accepts only in
    // declaration order. A field moved here must be moved in each row that sets it.
    Accion accion;
    int nivel = 0;
    bool desaprueba = false;
    // Appended after "PLANILLA=? AND ", so an OR inside a guard needs its own parentheses, as the
    // third level's has. Without them the condition would reach lines of other sheets.
    QString guarda;
    // Set when the guard holds one "?", which takes the user. Ejecuto builds the bound list from
    // this flag, so flag and text must change together.
    bool guardaDelUsuario = false;
    // When empty, as for Sugerir, Ejecuto runs no sheet-wide update, because the line updates have
    // already written everything.
    QString sello = {}; // the stamp's assignments; "?" for the day and the user first
    bool selloConUsuario = false;
    QString verbo = {};
    QString pasado = {};
    QString tituloSentencia = {};
};

const std::vector<ReglaPlanilla> &reglasPlanilla()
{
    const QString aprobando = QStringLiteral("Aprobando Planilla de Compra");
    const QString desaprobando = QStringLiteral("Desaprobando Planilla de Compra");
    // Levels are undone from the top down: the first needs USRAPROB2 empty and the second needs
    // USRAPROB3 empty. Undoing the first level puts REQAPROB2 and REQAPROB3 back to "S", the
    // values a supplier line gets when AsignacionProveedores inserts it.
    static const std::vector<ReglaPlanilla> r{
        {.accion = Accion::Sugerir,
         .guarda = kPendiente,
         .verbo = QStringLiteral("Sugerir"),
         .pasado = QStringLiteral("Sugirio"),
         .tituloSentencia = QStringLiteral("Sugiriendo Planilla de Compra")},
        {.accion = Accion::DesSugerir,
         .guarda = kPendiente,
         .sello = QStringLiteral("SUGERIDO='N',MOTIVOSUG=NULL,PRECIOML=0"),
         .verbo = QStringLiteral("DesSugerir"),
         .pasado = QStringLiteral("DesSugirio"),
         .tituloSentencia = QStringLiteral("DesSugiriendo Planilla de Compra")},
        {.accion = Accion::Aprobar1,
         .nivel = 1,
         .guarda = kPendiente,
         .sello = QStringLiteral("FECAPROB1=?,USRAPROB1=?,REQAPROB2=?,REQAPROB3=?"),
         .selloConUsuario = true,
         .verbo = QStringLiteral("Aprobar"),
         .pasado = QStringLiteral("Aprobó"),
         .tituloSentencia = aprobando},
        {.accion = Accion::Desaprobar1,
         .nivel = 1,
         .desaprueba = true,
         .guarda = QStringLiteral("USRAPROB1 = ? AND USRAPROB2 IS NULL AND NROOCPRA IS NULL"),
         .guardaDelUsuario = true,
         .sello = QStringLiteral("FECAPROB1=NULL,USRAPROB1=NULL,REQAPROB2='S',REQAPROB3='S'"),
         .verbo = QStringLiteral("Desaprobar"),
         .pasado = QStringLiteral("Desaprobo"),
         .tituloSentencia = desaprobando},
        {.accion = Accion::Aprobar2,
         .nivel = 2,
         .guarda =
             QStringLiteral("USRAPROB1 IS NOT NULL AND USRAPROB2 IS NULL AND REQAPROB2 = 'S'"),
         .sello = QStringLiteral("FECAPROB2=?,USRAPROB2=?,REQAPROB3=?"),
         .selloConUsuario = true,
         .verbo = QStringLiteral("Aprobar"),
         .pasado = QStringLiteral("Aprobó"),
         .tituloSentencia = aprobando},
        {.accion = Accion::Desaprobar2,
         .nivel = 2,
         .desaprueba = true,
         .guarda = QStringLiteral("USRAPROB2 = ? AND USRAPROB3 IS NULL AND NROOCPRA IS NULL"),
         .guardaDelUsuario = true,
         .sello = QStringLiteral("FECAPROB2=NULL,USRAPROB2=NULL,REQAPROB3='S'"),
         .verbo = QStringLiteral("Desaprobar"),
         .pasado = QStringLiteral("Desaprobo"),
         .tituloSentencia = desaprobando},
        {.accion = Accion::Aprobar3,
         .nivel = 3,
         .guarda = QStringLiteral("USRAPROB1 IS NOT NULL AND (USRAPROB2 IS NOT NULL OR "
                                  "REQAPROB2 = 'N') AND REQAPROB3 = 'S' AND USRAPROB3 IS NULL"),
         .sello = QStringLiteral("FECAPROB3=?,USRAPROB3=?"),
         .selloConUsuario = true,
         .verbo = QStringLiteral("Aprobar"),
         .pasado = QStringLiteral("Aprobó"),
         .tituloSentencia = aprobando},
        {.accion = Accion::Desaprobar3,
         .nivel = 3,
         .desaprueba = true,
         .guarda = QStringLiteral("USRAPROB3 = ? AND NROOCPRA IS NULL"),
         .guardaDelUsuario = true,
         .sello = QStringLiteral("FECAPROB3=NULL,USRAPROB3=NULL,REQAPROB3='S'"),
         .verbo = QStringLiteral("Desaprobar"),
         .pasado = QStringLiteral("Desaprobo"),
         .tituloSentencia = desaprobando},
    };
    return r;
}

const ReglaPlanilla &reglaPlanilla(Accion accion)
{
    for (const ReglaPlanilla &r : reglasPlanilla())
        if (r.accion == accion)
            return r;
    // The table has a row for each of the eight actions, so the loop finds its match. An action
    // added to the enum without a row would land here and run under the rule of Sugerir.
    return reglasPlanilla().front();
}

clsConexion &cnPlanillas()
{
    // Dereferenced without a test, so the connection must be set before anything here runs.
    return *ConexionGestion;
}

QVariant textoPlanilla(const QString &t)
{
    return RutinasBaseDatos::ValorTexto(t.trimmed());
}

QString usuarioPlanilla()
{
    // The cut to eight characters comes before the trim, so "ADMINISTRA" becomes "ADMINIST". The
    // stamps, the ownership guards and the approver lookup all take the user from here; a
    // different cut in one of them would stop users from undoing their own approval.
    return PerfilUsuario.left(8).trimmed();
}

void informoPlanilla(const QString &mensaje, const QString &titulo,
                     Dialogos::Icono icono = Dialogos::Icono::Informacion)
{
    Dialogos::MsgBox(mensaje, icono, titulo);
}

bool preguntoPlanilla(const QString &texto, const QString &titulo)
{
    // Anything other than Si counts as a refusal, so only an explicit yes lets an action go on.
    return Dialogos::MsgBox(texto, Dialogos::Icono::Pregunta, titulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

// What happened inside the transaction that keeps it from standing.
enum class Tropiezo { Ninguno, Cambiado, Generada, Fallo };

// The sheet's lines held, then all found in the state the action needs; a disapproval finds
// an order generated meanwhile apart.
Tropiezo sostengoPlanilla(const ReglaPlanilla &r, const QString &planilla,
                          const QVariantList &guarda, int &lineas)
{
    clsConexion &cn = cnPlanillas();
    const QString titulo = r.tituloSentencia;
    // The lock is taken on all the lines of the sheet, without the guard, so that lines in the
    // wrong state are held and counted too. The count goes back to the caller, which later
    // compares it with the rows its stamp changed.
    const auto todas = RutinasBaseDatos::FilasEnGrabacion(
        QStringLiteral("SELECT DEPARTAMENTO FROM REQPROV WHERE PLANILLA=?") +
            Dialecto::Bloqueando(cn.TipoDeBase),
        {textoPlanilla(planilla)}, cn, titulo);
    if (!todas)
        return Tropiezo::Fallo;
    lineas = int(todas->size());
    // A sheet with no lines must stop here: the comparison below would find 0 equal to 0 and let
    // the action through.
    if (lineas == 0)
        return Tropiezo::Cambiado;
    const auto enEstado = RutinasBaseDatos::FilasEnGrabacion(
        QStringLiteral("SELECT DEPARTAMENTO FROM REQPROV WHERE PLANILLA=? AND ") + r.guarda,
        QVariantList{textoPlanilla(planilla)} + guarda, cn, titulo);
    if (!enEstado)
        return Tropiezo::Fallo;
    // One line out of state is enough to refuse the whole sheet. With 5 lines held and 4 matching
    // the guard, the action stops and nothing is written.
    if (int(enEstado->size()) == lineas)
        return Tropiezo::Ninguno;
    // The disapproval guards demand an empty NROOCPRA, so an order may be why lines were missed,
    // and that has its own message. The approval guards do not test that column, so for them the
    // reason stays a plain change of state.
    if (r.desaprueba) {
        const auto ordenes = RutinasBaseDatos::FilasEnGrabacion(
            QStringLiteral(
                "SELECT PLANILLA FROM REQPROV WHERE PLANILLA=? AND NROOCPRA IS NOT NULL"),
            {textoPlanilla(planilla)}, cn, titulo);
        if (!ordenes)
            return Tropiezo::Fallo;
        if (!ordenes->empty())
            return Tropiezo::Generada;
    }
    return Tropiezo::Cambiado;
}

// The key of a supplier line of the grid's row and block, bound.
QVariantList claveLinea(const ComparacionPlanilla &g, int fila, int bloque, const QString &planilla)
{
    // The values follow the order of the placeholders in kWhereLinea: grid columns 3, 4 and 5 give
    // department, number and item, then come the block's supplier and the sheet.
    return {textoPlanilla(g.Texto(fila, 3)), textoPlanilla(g.Texto(fila, 4)),
            textoPlanilla(g.Texto(fila, 5)), textoPlanilla(g.ProveedorDeBloque(bloque)),
            textoPlanilla(planilla)};
}

const QString kWhereLinea =
    QStringLiteral(" WHERE DEPARTAMENTO=? AND NUMERO=? AND ITEM=? AND PROVEEDOR=? AND PLANILLA=?");
const QString kWhereItem = QStringLiteral(" WHERE DEPARTAMENTO=? AND NUMERO=? AND ITEM=?");

// What the action writes line by line from the grid: the suggestion with its local price, or
// the purchase choice with the items' state.
bool escriboLineas(const ReglaPlanilla &r, const QString &planilla, const ComparacionPlanilla &g,
                   const QString &motivo, const QVariantList &guarda)
{
    clsConexion &cn = cnPlanillas();
    const bool sugiero = r.accion == Accion::Sugerir;
    // The first two rows and the last one are left out: a grid of 10 rows writes rows 2 to 8.
    // limpioEstadoItems uses the same bounds, so that a disapproval covers the same items the
    // approval wrote.
    for (int f = 2; f < g.Filas() - 1; ++f) {
        QString estado;
        for (int b = 0; b < g.Bloques(); ++b) {
            // Each supplier takes a block of kPorBloque columns after the fixed ones. If there
            // were 8 fixed columns and 5 per block, block 2 would start at 8 + 5 * 2 = 18.
            const int c = ComparacionPlanilla::kColumnasFijas + ComparacionPlanilla::kPorBloque * b;
            const QString marca = g.Texto(
                f, c + (sugiero ? ComparacionPlanilla::kSugerido : ComparacionPlanilla::kComprar));
            if (marca != u"Si")
                estado = QStringLiteral("A");
            // A supplier that quoted nothing for the item has no line to mark.
            if (marca.isEmpty())
                continue;
            const QVariant si = marca == u"Si" ? QStringLiteral("S") : QStringLiteral("N");
            QVariantList v;
            QString sentencia;
            if (sugiero) {
                sentencia = QStringLiteral("UPDATE REQPROV SET SUGERIDO=?,MOTIVOSUG=?,PRECIOML=?");
                v << si << textoPlanilla(motivo)
                  << RutinasGenerales::ConviertoNumero(
                         g.Texto(f, c + ComparacionPlanilla::kPrecioML));
            } else {
                sentencia = QStringLiteral("UPDATE REQPROV SET COMPRAR=?,MOTIVOCOM=?");
                v << si << textoPlanilla(motivo);
            }
            // The bound values go in the order of the text: assignments, line key, guard. A
            // failure leaves at once, and the lines already updated are undone because Ejecuto
            // then does not commit.
            if (!RutinasBaseDatos::EjecutoSentencia(
                    sentencia + kWhereLinea + QStringLiteral(" AND ") + r.guarda,
                    v + claveLinea(g, f, b, planilla) + guarda, cn,
                    sugiero ? r.tituloSentencia : QStringLiteral("Aprobar Planilla de Compra")))
                return false;
        }
        // A suggestion leaves REQITEMS alone. The update below carries no guard, since the
        // approval state is kept on REQPROV; it relies on the sheet's lines being held and checked
        // before this function is called.
        if (sugiero)
            continue;
        if (!RutinasBaseDatos::EjecutoSentencia(
                QStringLiteral("UPDATE REQITEMS SET ESTADO=?") + kWhereItem,
                {textoPlanilla(estado), textoPlanilla(g.Texto(f, 3)), textoPlanilla(g.Texto(f, 4)),
                 textoPlanilla(g.Texto(f, 5))},
                cn, QStringLiteral("Estado Requerimiento")))
            return false;
    }
    return true;
}

// The items of the grid back to no state, when the first level is taken back.
bool limpioEstadoItems(const ComparacionPlanilla &g)
{
    for (int f = 2; f < g.Filas() - 1; ++f)
        if (!RutinasBaseDatos::EjecutoSentencia(
                QStringLiteral("UPDATE REQITEMS SET ESTADO=NULL") + kWhereItem,
                {textoPlanilla(g.Texto(f, 3)), textoPlanilla(g.Texto(f, 4)),
                 textoPlanilla(g.Texto(f, 5))},
                cnPlanillas(), QStringLiteral("Estado Requerimiento")))
            return false;
    return true;
}

} // namespace

QString UnoMotivo(const QStringList &lineas)
{
    QStringList tomadas;
    for (QString l : lineas) {
        // Only the right end is cut, so indentation typed by the user survives. The lines "Precio
        // ", "  " and " plazo" give "Precio", CR LF, " plazo".
        while (!l.isEmpty() && l.back().isSpace())
            l.chop(1);
        if (!l.trimmed().isEmpty())
            tomadas << l;
    }
    return tomadas.join(QStringLiteral("\r\n"));
}

std::optional<Accion> AccionDe(const QString &codigo)
{
    static const std::pair<const char *, Accion> codigos[] = {
        {"M", Accion::Sugerir},     {"C", Accion::DesSugerir},  {"6", Accion::Aprobar1},
        {"7", Accion::Desaprobar1}, {"8", Accion::Aprobar2},    {"9", Accion::Desaprobar2},
        {"10", Accion::Aprobar3},   {"11", Accion::Desaprobar3}};
    // The comparison is exact: "10" is the third approval, while "1" or "6 " with a space matches
    // nothing and gives no action.
    for (const auto &[c, a] : codigos)
        if (codigo == QLatin1String(c))
            return a;
    return std::nullopt;
}

std::vector<MenuABM::Opcion> Menu(const Fila &f, const QString &usuario)
{
    // These conditions mirror the guards of the rule table but look at a grid row that may be out
    // of date, so they only enable options; the transaction tests the state again. The user is
    // compared as given, so it must be in the trimmed, eight-character form that is stamped on the
    // lines.
    const bool hay = !f.planilla.isEmpty();
    const bool pendiente = hay && f.usrAprob1.isEmpty() && f.usrAprob2.isEmpty();
    const auto opcion = [](const char *titulo, bool habilitado) {
        return MenuABM::Opcion{.titulo = QString::fromUtf8(titulo), .habilitado = habilitado};
    };
    const MenuABM::Opcion separador{.titulo = QStringLiteral("-"), .separador = true};
    return {opcion("Ver Planilla", hay),
            separador,
            opcion("Sugerir", pendiente),
            opcion("DesSugerir", pendiente),
            separador,
            opcion("Aprobar 1er Nivel", pendiente),
            opcion("Desaprobar 1er Nivel", hay && f.usrAprob1 == usuario && f.usrAprob2.isEmpty()),
            opcion("Aprobar 2do Nivel",
                   hay && !f.usrAprob1.isEmpty() && f.usrAprob2.isEmpty() && f.reqAprob2 == u"S"),
            opcion("Desaprobar 2do Nivel", hay && f.usrAprob2 == usuario && f.usrAprob3.isEmpty()),
            opcion("Aprobar 3er Nivel", hay && (!f.usrAprob2.isEmpty() || f.reqAprob2 == u"N") &&
                                            f.reqAprob3 == u"S" && f.usrAprob3.isEmpty()),
            opcion("Desaprobar 3er Nivel", hay && f.usrAprob3 == usuario)};
}

// A refused approver is told where the company sets who approves and at which level.
const QString kDondeAprobadores =
    QStringLiteral("\n\nLos aprobadores se definen en Stock > Gestión de Compras > Aprobadores, "
                   "ficha Planilla de Compras (Tipo de Aprobación).");

Aprobador ControloAprobador(const QString &nivel, const QString &inventario)
{
    // Starts as refused with a limit of 0, so each early return below hands back a refusal without
    // setting anything.
    Aprobador a;
    const QString usuario = usuarioPlanilla();
    ClsAprobadores fila;
    fila.setConexionActiva(cnPlanillas());
    if (!fila.Leer(usuario, false)) {
        informoPlanilla(QStringLiteral("El usuario ") + usuario +
                            QStringLiteral(" logoneado al sistema no esta Habilitado para "
                                           "Aprobador Productos a Comprar.") +
                            kDondeAprobadores,
                        kTituloAprobarPlanilla);
        return a;
    }
    const QString tipo = fila.TIPOAPROBPAC().trimmed();
    const QString l = nivel.trimmed();
    if (tipo == u"N") {
        informoPlanilla(QStringLiteral("Ud. NO esta habilitado para Aprobar Planilla de Compras.") +
                            kDondeAprobadores,
                        kTituloAprobarPlanilla);
        return a;
    }
    // A type of "1", "2" or "3" approves that level alone: type "2" is refused at levels 1 and 3.
    // Type "A" covers levels 1 and 2 and is refused at 3.
    if (((tipo == u"1" || tipo == u"2" || tipo == u"3") && tipo != l) ||
        (tipo == u"A" && l == u"3")) {
        informoPlanilla(QStringLiteral("Ud. NO esta habilitado para Aprobar el Nivel ") + l +
                            QLatin1Char('.') + kDondeAprobadores,
                        kTituloAprobarPlanilla);
        return a;
    }
    a.habilitado = true;
    const bool noInventario =
        DatosGenerales.NMOD == QLatin1String("GISP") && inventario.trimmed() == u"N";
    a.montoMaximo =
        RutinasGenerales::RedondeoImportes(noInventario ? fila.MONTOPAC2() : fila.MONTOPAC());
    a.requiere = fila.CONDICIONPAC().trimmed();
    return a;
}

bool ControloGenerado(const QString &planilla, bool mensaje)
{
    clsConexion &cn = cnPlanillas();
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT PLANILLA FROM REQPROV WHERE PLANILLA=? AND NROOCPRA IS NOT NULL"),
        {textoPlanilla(planilla)}, cn.TipoDeCursor, cn.UbicacionCursor, cn);
    if (rst.Eof())
        return false;
    if (mensaje)
        informoPlanilla(kGenerada, QStringLiteral("Desaprobar Planilla de Compra"));
    return true;
}

Resultado Ejecuto(Accion accion, const QString &planilla, const ComparacionPlanilla *grilla,
                  const PidoMotivo &motivo)
{
    const ReglaPlanilla &r = reglaPlanilla(accion);
    const QString usuario = usuarioPlanilla();
    const QString p = planilla.trimmed();
    // Every action but the withdrawal of the suggestion works on the grid the user marked.
    if (grilla == nullptr && accion != Accion::DesSugerir)
        return Resultado::Fallo;
    Aprobador aprobador;
    QString requiere;
    // Taking a level back does not go through the approver's row; what protects it is the guard,
    // which demands that the user be the one who stamped that level.
    if (r.nivel > 0 && !r.desaprueba) {
        aprobador = ControloAprobador(QString::number(r.nivel), grilla->MarcaInventario());
        if (!aprobador.habilitado)
            return Resultado::Barrada;
    }
    // Spares the user a question that cannot succeed. It is repeated inside the transaction, since
    // an order can be generated while the question is on the screen.
    if (r.desaprueba && ControloGenerado(p, true))
        return Resultado::Cambiado;
    const QString tituloPregunta = r.verbo + QStringLiteral(" Planilla de Compras");
    if (!preguntoPlanilla(QStringLiteral("Está seguro que desea ") + r.verbo +
                              QStringLiteral(" la Planilla de Compras ") + p +
                              QStringLiteral(". ?"),
                          tituloPregunta))
        return Resultado::Cancelado;
    QString textoMotivo;
    if (accion == Accion::Sugerir || accion == Accion::Aprobar1) {
        // Without a callback the reason is simply empty and the action goes on, whereas a callback
        // that returns nothing means the user cancelled.
        const std::optional<QString> m = motivo ? motivo() : std::optional<QString>(QString());
        if (!m)
            return Resultado::Cancelado;
        textoMotivo = *m;
    }
    if (accion == Accion::Aprobar1 || accion == Accion::Aprobar2) {
        // The limit itself is still within the approver's power: with a limit of 1000, a total of
        // 1000 gives "N" and 1000.01 gives the approver's own condition. "N" closes the chain,
        // because the guards of the next levels ask for "S".
        requiere = grilla->TotalAComprar() > aprobador.montoMaximo ? aprobador.requiere
                                                                   : QStringLiteral("N");
        // Asked before the transaction, so that no answer is awaited while the sheet is held.
        if (accion == Accion::Aprobar2 && requiere == u"N" &&
            DatosGenerales.NMOD != QLatin1String("GISP") &&
            preguntoPlanilla(QStringLiteral("Desea Definir la Planilla para ser Aprobada por el "
                                            "3er Nivel. ?"),
                             kTituloAprobarPlanilla))
            requiere = QStringLiteral("S");
    }

    QVariantList guarda;
    if (r.guardaDelUsuario)
        guarda << textoPlanilla(usuario);
    Tropiezo tropiezo = Tropiezo::Ninguno;
    bool hecho = false;
    {
        // The transaction lives in this block, so a path that does not reach the commit has ended
        // it before the messages below are shown, and no lines stay held while the user reads.
        Sistema::RelojDeArena reloj;
        clsConexion &cn = cnPlanillas();
        Transaccion t(cn);
        hecho = t.Iniciada();
        int lineas = 0;
        if (hecho) {
            tropiezo = sostengoPlanilla(r, p, guarda, lineas);
            hecho = tropiezo == Tropiezo::Ninguno;
        }
        // The lines go before the stamp. The first approval's stamp fills USRAPROB1, after which
        // the guard on the line updates, which wants it empty, would match nothing.
        if (hecho && (accion == Accion::Sugerir || accion == Accion::Aprobar1))
            hecho = escriboLineas(r, p, *grilla, textoMotivo, guarda);
        if (hecho && !r.sello.isEmpty()) {
            // The values follow the stamp's placeholders. Aprobar1 binds day, user and the same
            // next-level value twice, Aprobar2 binds it once, and Aprobar3 stops after the user.
            // The sheet and the guard's user come last.
            QVariantList v;
            if (r.selloConUsuario)
                v << QDate::currentDate() << textoPlanilla(usuario);
            if (accion == Accion::Aprobar1)
                v << textoPlanilla(requiere) << textoPlanilla(requiere);
            else if (accion == Accion::Aprobar2)
                v << textoPlanilla(requiere);
            qint32 afectadas = 0;
            hecho = RutinasBaseDatos::EjecutoContando(
                QStringLiteral("UPDATE REQPROV SET ") + r.sello +
                    QStringLiteral(" WHERE PLANILLA=? AND ") + r.guarda,
                v + QVariantList{textoPlanilla(p)} + guarda, cn, r.tituloSentencia, afectadas);
            // The stamp must reach exactly the lines counted when the sheet was held. If 5 were
            // held and 4 changed, the whole action is dropped and told as a change by another
            // terminal.
            if (hecho && afectadas != lineas) {
                tropiezo = Tropiezo::Cambiado;
                hecho = false;
            }
        }
        if (hecho && accion == Accion::Desaprobar1)
            hecho = limpioEstadoItems(*grilla);
        // A failed commit, like a failed statement, leaves no change of state to report, so it
        // ends in the general failure message.
        hecho = hecho && t.commit();
    }
    const QString tituloMensaje = r.verbo + QStringLiteral(" Planilla de Compra");
    if (tropiezo == Tropiezo::Generada) {
        informoPlanilla(kGenerada, tituloMensaje);
        return Resultado::Cambiado;
    }
    if (tropiezo == Tropiezo::Cambiado) {
        informoPlanilla(kCambiadosPlanilla, tituloMensaje, Dialogos::Icono::Exclamacion);
        return Resultado::Cambiado;
    }
    informoPlanilla(hecho ? QStringLiteral("La Planilla de Compras se ") + r.pasado +
                                QStringLiteral(" correctamente.")
                          : QStringLiteral("No se pudo ") + r.verbo +
                                QStringLiteral(" la Planilla de Compras."),
                    tituloMensaje);
    if (!hecho)
        return Resultado::Fallo;
    // The third approval sends nothing, as no level follows it. This comes after the commit, so a
    // mail problem cannot undo the approval.
    if ((accion == Accion::Aprobar1 || accion == Accion::Aprobar2) && requiere == u"S")
        EnvioMailAprobacion(p);
    return Resultado::Hecho;
}

void EnvioMailAprobacion(const QString &planilla)
{
    Sistema::RelojDeArena reloj;
    const QString usuario = usuarioPlanilla();
    clsConexion &cn = cnPlanillas();
    ClsAprobadores aprobador;
    aprobador.setConexionActiva(cn);
    if (!aprobador.Leer(usuario, false) || aprobador.AVISOSPAC().trimmed() != u"S")
        return;
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT SUPERIOR FROM RASITEMS WHERE TIPO='P' AND APROBADOR = ? ORDER BY "
                       "SUPERIOR"),
        {textoPlanilla(usuario)}, cn.TipoDeCursor, cn.UbicacionCursor, cn);
    // The superiors are read to the end first, because the loop below runs further queries on the
    // same connection for each of them.
    QStringList superiores;
    for (; !rst.Eof(); rst.MoveNext())
        superiores << rst.Texto(QStringLiteral("SUPERIOR")).trimmed();
    const QString cuerpo =
        QStringLiteral("La Planilla de Compras Número ") + planilla.trimmed() +
        QStringLiteral(" está disponible para ser aprobada.\r\nGracias.\r\n\r\n") +
        aprobador.Nombre().trimmed();
    for (const QString &superior : superiores) {
        // A superior with no department in common with the sheet is skipped without a message, and
        // so is one without an approver row.
        if (!HayRelacionAprobadorDepartamento(superior, planilla))
            continue;
        ClsAprobadores s;
        s.setConexionActiva(cn);
        if (!s.Leer(superior, false))
            continue;
        const QString direccion = s.EMAIL().trimmed();
        // One address each: a stored text holding a line break or a second address is not
        // handed to the mail, which would take it for several recipients.
        if (direccion.isEmpty() || Correo::ControloDireccion(direccion))
            continue;
        QString error;
        // Zero means the mail was sent. Any other result shows the error and the loop carries on
        // with the next superior.
        if (Correo::Send(
                {direccion, QStringLiteral("Planilla de Compras para Aprobar"), cuerpo, false, {}},
                error) != 0)
            informoPlanilla(error,
                            QStringLiteral("Enviar Planilla de Compras para Aprobar por E-Mail"));
    }
}

bool HayRelacionAprobadorDepartamento(const QString &usuario, const QString &planilla)
{
    clsConexion &cn = cnPlanillas();
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT COUNT(*) AS CANTIDAD FROM RUDITEMS,REQPROV WHERE "
                       "REQPROV.PLANILLA = ? AND RUDITEMS.USUARIO = ? AND "
                       "RUDITEMS.DEPARTAMENTO = REQPROV.DEPARTAMENTO"),
        {textoPlanilla(planilla), textoPlanilla(usuario)}, cn.TipoDeCursor, cn.UbicacionCursor, cn);
    // The count is of matching pairs, so a user with one department and a sheet with three lines
    // of it gives 3. Only whether it is above zero matters.
    return !rst.Eof() && rst.Fields(QStringLiteral("CANTIDAD")).toInt() > 0;
}

} // namespace AprobacionPlanillas

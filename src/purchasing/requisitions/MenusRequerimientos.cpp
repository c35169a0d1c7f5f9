/*
 * Decides from plain strings what the two requisition menus offer and turns the codes they answer
 * into actions. MenuCabeza and MenuItems build their entries in a fixed order, since an entry's
 * place gives its answer; what a row does not allow is disabled or hidden, not left out. An items
 * answer goes through CodigoDeItems first, and then Bloqueo and AccionDe look the code up in
 * kCodigos.
 */
#include "MenusRequerimientos.h"

namespace MenusRequerimientos {

namespace {

using AprobacionRequerimientos::Accion;

MenuABM::Opcion opcion(const char *titulo, bool habilitado)
{
    return {.titulo = QString::fromUtf8(titulo), .habilitado = habilitado};
}

MenuABM::Opcion separador()
{
    return {.titulo = QStringLiteral("-"), .separador = true};
}

// A hidden entry still takes its place, so in the items menu "Rechazar" stays seventh and
// "Desrechazar" eighth.
MenuABM::Opcion oculta(const char *titulo)
{
    return {.titulo = QString::fromUtf8(titulo), .visible = false, .habilitado = false};
}

// The codes of the window's own actions, with the position that bars each, and those of the
// approvals and rejections, whose positions are the actions' own.
struct Codigo
{
    const char *codigo;
    int bloqueo;
    std::optional<Accion> accion;
};

// The numbers are places in the headers menu, separators counted: "Aprobar 1er Nivel" is sixth,
// "Rechazar" eleventh. That menu ends at 14, so 15 and 16 are free for the items' actions. The 0
// beside an action is not read.
const Codigo kCodigos[] = {
    {"N", 1, std::nullopt},
    {"E", 2, std::nullopt},
    {"M", 3, std::nullopt},
    {"6", 0, Accion::Aprobar1},
    {"7", 0, Accion::Desaprobar1},
    {"8", 0, Accion::Aprobar2},
    {"9", 0, Accion::Desaprobar2},
    {"11", 0, Accion::Rechazar},
    {"12", 0, Accion::Desrechazar},
    {"15", 0, Accion::RechazarItems},
    {"16", 0, Accion::DesrechazarItems},
};

const Codigo *codigoDe(const QString &codigo)
{
    for (const Codigo &c : kCodigos)
        if (codigo == QLatin1String(c.codigo))
            return &c;
    return nullptr;
}

} // namespace

std::vector<MenuABM::Opcion> MenuCabeza(const Cabeza &f, const QString &usuario,
                                        const QString &bloqueos)
{
    // The levels are undone in reverse. If ANA gave the first approval, she alone can withdraw it,
    // and not while a second one stands. For `bloqueos`, mid(5, 1) is the sixth character; a
    // shorter string leaves "Reimprimir" enabled.
    const bool fila = !f.departamento.isEmpty();
    const bool aprobado = !f.usrAprob1.isEmpty() || !f.usrAprob2.isEmpty();
    const bool pendiente = fila && f.usrAprob1.isEmpty() && f.usrRechazo.isEmpty();
    return {
        opcion("Nuevo", true),
        opcion("Eliminar", fila && !aprobado),
        opcion("Modificar", fila),
        opcion("Reimprimir", fila && bloqueos.mid(5, 1) != u"S"),
        separador(),
        opcion("Aprobar 1er Nivel", pendiente),
        opcion("Desaprobar 1er Nivel", fila && f.usrAprob1 == usuario && f.usrAprob2.isEmpty()),
        opcion("Aprobar 2do Nivel", fila && !f.usrAprob1.isEmpty() && f.usrAprob2.isEmpty() &&
                                        f.reqAprob2 == u"S" && f.usrRechazo.isEmpty()),
        opcion("Desaprobar 2do Nivel", fila && f.usrAprob2 == usuario),
        separador(),
        opcion("Rechazar", pendiente),
        opcion("Desrechazar", fila && f.usrRechazo == usuario),
        separador(),
        opcion("Imagenes o Adjuntos", fila),
    };
}

std::vector<MenuABM::Opcion> MenuItems(const Cabeza &c, const Item &i, const QString &usuario)
{
    // A rejection of the whole requisition closes both item actions; an item's own rejection can
    // be lifted by the user who made it.
    const bool fila = !i.item.isEmpty();
    const bool aprobado = !c.usrAprob1.isEmpty() || !c.usrAprob2.isEmpty();
    return {
        oculta("Nuevo"),
        opcion("Eliminar", fila && !aprobado),
        oculta("Modificar"),
        oculta("Copiar"),
        opcion("Imagenes o Adjuntos", fila),
        separador(),
        opcion("Rechazar",
               fila && c.usrAprob1.isEmpty() && c.usrRechazo.isEmpty() && i.usrRechazo.isEmpty()),
        opcion("Desrechazar", fila && c.usrRechazo.isEmpty() && i.usrRechazo == usuario),
    };
}

QString CodigoDeItems(const QString &respuesta)
{
    // Untranslated, "7" and "8" would be found in kCodigos as the first level's disapproval and
    // the second level's approval of the whole requisition.
    if (respuesta == u"7")
        return QStringLiteral("15");
    if (respuesta == u"8")
        return QStringLiteral("16");
    return respuesta;
}

int Bloqueo(const QString &codigo)
{
    const Codigo *c = codigoDe(codigo);
    // An unknown code gives the same 0 as a code that nothing bars.
    if (c == nullptr)
        return 0;
    return c->accion ? AprobacionRequerimientos::Bloqueo(*c->accion) : c->bloqueo;
}

std::optional<AprobacionRequerimientos::Accion> AccionDe(const QString &codigo)
{
    const Codigo *c = codigoDe(codigo);
    return c ? c->accion : std::nullopt;
}

QString ClaveAdjuntos(const QString &departamento, const QString &numero)
{
    return QStringLiteral("RQ") + departamento.trimmed() + u'-' + numero.trimmed();
}

QString ClaveAdjuntosItem(const QString &imagen, const QString &articulo)
{
    // The article stands in when there is no image: a blank image and article "123 " give "A123".
    return QStringLiteral("A") + (imagen.trimmed().isEmpty() ? articulo : imagen).trimmed();
}

} // namespace MenusRequerimientos

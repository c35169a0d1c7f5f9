/*
 * Prints, user by user, the rights held in an option tree, as fixed-width text lines and as cells
 * for a spreadsheet or a delimited file. Listado prepares the output and hands each user and tree
 * to one Listador, which walks the tree recursively in Nodo. Tree lines go through Imprimo, which
 * starts a page when needed, and then Linea, the one place that calls ImprimoLinea. A false result
 * travels up through the callers and ends the walk; m_detenido and the global CodigoConsulta then
 * tell Listado whether it was a stop, an abort or merely the last page wanted.
 */
#include "EsquemaSeguridad.h"

#include "DatosGenerales.h"
#include "Dialecto.h"
#include "FormatoFecha.h"
#include "ParametrosConsulta.h"
#include "Permisos.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"

#include <QDateTime>
#include <QHash>

namespace EsquemaSeguridad {

namespace {

// An operation is joined to a pending line only while the result stays below this width, at 131
// characters or fewer; the dashed rules are 131 long too.
constexpr int kAnchoLinea = 132;
// Captions are padded to this width; an option's is also cut to it, while a group's may run past
// it.
constexpr int kAnchoTexto = 50;
// The operations of a spreadsheet stand in this column, three levels deep; in the other
// destinations in column 5, beside the user's name in column 1.
constexpr int kColumnaOperacionPlanilla = 4;
constexpr int kColumnaOperacion = 5;
constexpr int kNivelOperacion = 3;

const QString kSinFecha = QStringLiteral("--/--/----");

// A serial of zero or less means no date and gives an empty text, which Detalle replaces with
// kSinFecha only in the list of password changes.
QString fechaEsquema(double serial)
{
    return serial > 0 ? FormatoFecha::Texto(Dialecto::DesdeNumeroSerial(serial).date()) : QString();
}

// A date for the spreadsheet: a date cell, or a text with its time when it is not midnight.
QString celdaFecha(double serial)
{
    if (serial <= 0)
        return {};
    const QDateTime d = Dialecto::DesdeNumeroSerial(serial);
    // Midnight stands for a date without a time: 5 March 2024 at 00:00 gives |05032024, while the
    // same day at 14:30 gives a '$' text that ends in 14:30.
    if (d.time() == QTime(0, 0))
        return QLatin1Char('|') + d.toString(QStringLiteral("ddMMyyyy"));
    return QLatin1Char('$') + d.toString(FormatoFecha::Patron() + QStringLiteral(" HH:mm"));
}

QString celdaTexto(const QString &t)
{
    return QLatin1Char('$') + t;
}

// The indent before a node of the given depth, and the one that continues its line.
QString sangriaNodo(int profundidad)
{
    // Twelve characters, cut from the right: depth 0 gives nothing, depth 1 gives +---, depth 2
    // four blanks and +---, depth 3 the whole string. A greater depth gets the same twelve, as
    // right() returns no more than there is.
    static const QString prefijo = QStringLiteral("        +---");
    return prefijo.right(4 * profundidad);
}
QString continuacionNodo(int profundidad)
{
    return QString(4 * profundidad, QLatin1Char(' '));
}

// One Listador serves the whole listing, so m_cabeceraDada and m_detenido last across users, while
// the user, the children, the path and the first-page flag belong to the user being printed. It
// holds references to the output and to the cancel function, which must outlive it.
class Listador
{
public:
    Listador(RegistroListado &r, const std::function<bool()> &cancelar)
        : m_r(r), m_cancelar(cancelar), m_planilla(r.Destino == QLatin1String("E")),
          m_unaPorLinea(r.Destino == QLatin1String("C") || r.Destino == QLatin1String("R") ||
                        r.Destino == QLatin1String("T"))
    {
    }

    // False once the listing stops.
    bool Usuario(const ArchivoUsuarios::Usuario &u, const ArbolOpciones &arbol)
    {
        // The user and the nodes are kept by address, so the list and the tree must stay in place
        // until this call returns. Grouping the nodes by parent once spares Nodo a search of the
        // whole tree and keeps siblings in the tree's own order.
        m_usuario = &u;
        m_hijos.clear();
        for (const NodoArbol &n : arbol.Nodos())
            m_hijos[n.padre] << &n;
        m_primeraDelUsuario = true;
        // Walked from the first group node on, each node's children before its next sibling.
        for (const NodoArbol *grupo : m_hijos.value(QString()))
            if (!Nodo(*grupo, 0))
                return false;
        // A user without any option allowed still gets its page.
        return !m_primeraDelUsuario || EmpiezoPagina();
    }

    bool Detenido() const { return m_detenido; }

private:
    static bool Permitido(const NodoArbol &n) { return n.imagen == ImagenNodo::Permitido; }

    // Prints a node and then its subtree, depth first. An option that is not allowed is skipped
    // with everything under it and still answers true; false is kept for ending the listing.
    bool Nodo(const NodoArbol &n, int profundidad)
    {
        // Calling an empty std::function throws, and the callback is optional, so it is tested
        // first.
        if (m_cancelar && m_cancelar())
            return Detengo();
        const ClaseNodo clase = ArbolOpciones::Clase(n.clave);
        if (clase != ClaseNodo::Grupo && !Permitido(n))
            return true;
        const QList<const NodoArbol *> hijos = m_hijos.value(n.clave);
        // Cuts off what a deeper or earlier node left, then puts this caption at index
        // profundidad. Going from a node at depth 2 to one at depth 1, the path shrinks to the
        // group alone before the new caption is added.
        m_ruta.resize(profundidad);
        m_ruta << n.texto.trimmed();
        if (clase == ClaseNodo::Grupo) {
            // A group gets its line only when one of its direct children is allowed. The children
            // are walked either way, since a group nested in this one decides for itself whether
            // it is printed.
            const bool conPermitidos = std::any_of(
                hijos.begin(), hijos.end(), [](const NodoArbol *h) { return Permitido(*h); });
            if (conPermitidos &&
                ((!m_planilla && !Imprimo(QString(), {})) ||
                 !Imprimo(n.texto.leftJustified(kAnchoTexto) + QStringLiteral("  "),
                          Columnas(profundidad), profundidad)))
                return false;
        } else if (!Imprimo(sangriaNodo(profundidad) +
                                n.texto.leftJustified(kAnchoTexto, QLatin1Char(' '), true) +
                                QStringLiteral("  "),
                            Columnas(profundidad), profundidad)) {
            return false;
        }
        // Operations wait here until the line fills up, a child of another class comes or the
        // children end. Printing them before the recursion keeps them under their own option
        // instead of after the child's lines.
        QString operaciones;
        for (const NodoArbol *h : hijos) {
            if (ArbolOpciones::Clase(h->clave) != ClaseNodo::Bloqueo) {
                if (!CierroOperaciones(operaciones) || !Nodo(*h, profundidad + 1))
                    return false;
                continue;
            }
            if (m_cancelar && m_cancelar())
                return Detengo();
            if (!Permitido(*h))
                continue;
            if (!Operacion(*h, profundidad + 1, operaciones))
                return false;
        }
        return CierroOperaciones(operaciones);
    }

    // One allowed operation: a row of its own, with its cells, in the spreadsheet and the
    // delimited files; in the other destinations, which take no cells, added to the option's
    // line, which is printed before it would reach the line's width.
    bool Operacion(const NodoArbol &h, int profundidad, QString &linea)
    {
        const QString caption = h.texto.trimmed();
        const QString agregado = caption + QStringLiteral("----");
        if (m_planilla || m_unaPorLinea) {
            m_ruta.resize(profundidad);
            // profundidad is the operation's, so the option's cells are those of one level less.
            // For an operation at depth 2 the spreadsheet row starts as blank, group, option; it
            // grows to six cells and the caption goes into cell 4. In the delimited files the
            // user's name makes it four cells, and the caption goes into cell 5.
            std::vector<QString> celdas = Columnas(profundidad - 1);
            celdas.resize(std::max<std::size_t>(celdas.size(), kColumnaOperacion + 1));
            celdas[m_planilla ? kColumnaOperacionPlanilla : kColumnaOperacion] =
                celdaTexto(caption);
            return Imprimo(m_planilla ? QString() : sangriaNodo(profundidad) + agregado, celdas,
                           kNivelOperacion);
        }
        if (linea.isEmpty()) {
            linea = sangriaNodo(profundidad);
        } else if (linea.size() + agregado.size() >= kAnchoLinea) {
            // With 124 characters pending, the eight of Alta---- would make 132, so the line is
            // printed first; with 123 they still fit. The exchange leaves the continuation's
            // indent in linea, and the new operation is added after it.
            if (!Imprimo(std::exchange(linea, continuacionNodo(profundidad)), {}))
                return false;
        }
        linea += agregado;
        return true;
    }

    // Succeeds without printing when no operation is pending. The text is emptied as it is handed
    // over, so a second call does not print it again.
    bool CierroOperaciones(QString &linea)
    {
        return linea.isEmpty() || Imprimo(std::exchange(linea, QString()), {});
    }

    // The cells of a node at that depth: its ancestors' captions and its own, after the user's
    // name outside the spreadsheet.
    std::vector<QString> Columnas(int profundidad) const
    {
        // Cell 0 stays empty. The captions start at cell 1 in the spreadsheet and at cell 2
        // elsewhere, so a node at depth 1 takes three cells or four.
        const int desde = m_planilla ? 1 : 2;
        std::vector<QString> celdas(std::size_t(desde + profundidad + 1));
        if (!m_planilla)
            celdas[1] = celdaTexto(m_usuario->Nombre.trimmed());
        for (int i = 0; i <= profundidad && i < m_ruta.size(); ++i)
            celdas[std::size_t(desde + i)] = celdaTexto(m_ruta[i]);
        return celdas;
    }

    // Prints a line of the tree: a user's first line and a line that does not fit on the page
    // start a page.
    bool Imprimo(const QString &linea, const std::vector<QString> &celdas, int nivel = 0)
    {
        // With Lineas at 66, a line that finds LineaActual at 60 goes to a new page. Linea does
        // not make this test, which lets EmpiezoPagina and Detalle print through it without
        // starting another page from within.
        if ((m_primeraDelUsuario || m_r.LineaActual >= m_r.Lineas - 6) && !EmpiezoPagina())
            return false;
        return Linea(linea, celdas, m_planilla ? nivel : 0);
    }

    bool Linea(const QString &linea, std::vector<QString> celdas = {}, int nivel = 0)
    {
        m_r.Linea = linea;
        m_r.NivelFila = static_cast<qint16>(nivel);
        // CeldasListado is replaced whole for each line, so a line without cells does not carry
        // those of the line before.
        celdas.resize(std::max<std::size_t>(celdas.size(), 2));
        CeldasListado.assign(celdas.begin(), celdas.end());
        RutinasImpresion::ImprimoLinea(m_r);
        // An output cancelled while printing counts as a stop, just like a yes from m_cancelar.
        return !m_r.Cancelado || Detengo();
    }

    // Marks the listing to be discarded; the constant false lets callers return the call itself.
    bool Detengo()
    {
        m_detenido = true;
        return false;
    }

    bool EmpiezoPagina()
    {
        using namespace RutinasImpresion;
        // The abort is looked for right after the previous page is closed. Neither of the next two
        // exits sets m_detenido: Listado looks for FIN itself, and reaching HastaHoja is a normal
        // end. With HastaHoja at 3 and HojaActual at 3, no fourth page begins; zero sets no limit.
        CierroPagina(m_r);
        if (CodigoConsulta == QLatin1String("FIN"))
            return false;
        // The last page to print ends the listing, which keeps what it printed.
        if (m_r.HastaHoja > 0 && m_r.HojaActual >= m_r.HastaHoja)
            return false;
        ImprimoEncabezado(m_r);
        const QString titulo =
            QStringLiteral("Esquema de Seguridad para el Usuario ") + m_usuario->Nombre.trimmed();
        const QString rayas(kAnchoLinea - 1, QLatin1Char('-'));
        // The title is centred with blanks in front: its 37 fixed characters and a name of 8 make
        // 45, which leaves (132 - 45) / 2 = 43 blanks.
        if (!Linea(DatosGenerales.NombreEmpresa.left(40)) ||
            !Linea(QString(QStringLiteral("Fecha : ") + m_r.Fecha).leftJustified(116) +
                   QStringLiteral("Hoja Nro:") +
                   QString::number(m_r.HojaActual).rightJustified(5)) ||
            !Linea(QString((kAnchoLinea - titulo.size()) / 2, QLatin1Char(' ')) + titulo))
            return false;
        // Clearing the flag here puts the properties on the user's first page only, and tells
        // Usuario at the end that the user already has a page.
        if (std::exchange(m_primeraDelUsuario, false) && !Detalle())
            return false;
        std::vector<QString> cabecera;
        // The heading cells are given once in the whole listing; later pages print the same text
        // line without them.
        if (!std::exchange(m_cabeceraDada, true))
            cabecera = m_planilla ? std::vector<QString>{{},
                                                         celdaTexto(QStringLiteral("Opciones "
                                                                                   "Habilitadas"))}
                                  : std::vector<QString>{{},
                                                         celdaTexto(QStringLiteral("Usuario")),
                                                         celdaTexto(QStringLiteral("Opciones "
                                                                                   "Habilitadas"))};
        return Linea(rayas) && Linea(QStringLiteral("Opciones Habilitadas"), cabecera) &&
               Linea(rayas);
    }

    bool Detalle()
    {
        const ArchivoUsuarios::Usuario &u = *m_usuario;
        const auto historial = [&u](int h) { return u.FechasHistorial[std::size_t(h)]; };
        if (m_planilla) {
            const QString blancos(20, QLatin1Char(' '));
            // The listing date loses its slashes to take the form celdaFecha writes: 05/03/2024
            // becomes |05032024.
            const QString filas[][3] = {
                {QStringLiteral("Fecha de Listado : "),
                 QLatin1Char('|') + QString(m_r.Fecha).remove(QLatin1Char('/')),
                 QStringLiteral("Fechas de Cambio")},
                {QStringLiteral("Hora de Listado : "),
                 celdaTexto(QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))),
                 QStringLiteral("de Contraseñas")},
                {QStringLiteral("Usuario : "), celdaTexto(u.Nombre.trimmed()), {}},
                {QStringLiteral("Nivel : "), celdaTexto(u.Nivel.trimmed()), {}},
                {QStringLiteral("Fecha de Alta : "), celdaFecha(u.FechaCreacion), {}},
                {QStringLiteral("Fecha de la contraseña actual : "), celdaFecha(u.FechaClave), {}},
                {u.DebeCambiar ? QStringLiteral("Debe cambiar la contraseña en el próximo "
                                                "ingreso al sistema")
                               : blancos,
                 {},
                 {}},
                {u.NoPuedeCambiar ? QStringLiteral("NO puede cambiar la contraseña")
                                  : QStringLiteral("SI puede cambiar la contraseña"),
                 {},
                 {}},
                {u.NuncaVence ? QStringLiteral("La contraseña nunca expira")
                              : QStringLiteral("La contraseña expira"),
                 {},
                 {}},
                {u.Inhabilitado ? QStringLiteral("USUARIO INHABILITADO") : blancos, {}, {}},
            };
            // Each property row shares its line with one password date, so filas needs at least
            // kHistorial rows. It has ten, and cambios below has two lines of five, so both must
            // grow if the constant ever passes ten.
            for (int i = 0; i < ArchivoUsuarios::kHistorial; ++i)
                if (!Linea(QString(), {{},
                                       celdaTexto(filas[i][0]),
                                       filas[i][1],
                                       filas[i][2].isEmpty() ? QString() : celdaTexto(filas[i][2]),
                                       celdaFecha(historial(i))}))
                    return false;
            // The block ends with a blank row.
            return Linea(QString(), {{}, celdaTexto({})});
        }
        QString cambios[2];
        for (int i = 0; i < ArchivoUsuarios::kHistorial; ++i) {
            const QString f = fechaEsquema(historial(i));
            // Indexes 0 to 4 go to the first line and 5 to 9 to the second. A slot without a date
            // prints dashes, so it still shows in the sequence.
            cambios[i / 5] += (f.isEmpty() ? kSinFecha : f) + QStringLiteral("   ");
        }
        return Linea(QStringLiteral("Nivel: ") + u.Nivel.trimmed() +
                     QStringLiteral("      Fecha de Alta: ") + fechaEsquema(u.FechaCreacion) +
                     QStringLiteral("      Fecha de la contraseña actual: ") +
                     fechaEsquema(u.FechaClave)) &&
               Linea((u.NoPuedeCambiar ? QStringLiteral("NO puede cambiar la contraseña")
                                       : QStringLiteral("SI puede cambiar la contraseña"))
                         .leftJustified(40) +
                     (u.DebeCambiar ? QStringLiteral("Debe cambiar la contraseña en el próximo "
                                                     "ingreso al sistema")
                                    : QString(57, QLatin1Char(' ')))) &&
               Linea((u.NuncaVence ? QStringLiteral("La contraseña nunca expira")
                                   : QStringLiteral("La contraseña expira"))
                         .leftJustified(40) +
                     (u.Inhabilitado ? QStringLiteral("USUARIO INHABILITADO")
                                     : QString(20, QLatin1Char(' ')))) &&
               Linea(QString()) &&
               Linea(QStringLiteral("Fechas de últimos cambios de contraseñas : ") + cambios[0]) &&
               Linea(QString(41, QLatin1Char(' ')) + cambios[1]);
    }

    RegistroListado &m_r;
    const std::function<bool()> &m_cancelar;
    const bool m_planilla;
    const bool m_unaPorLinea;
    const ArchivoUsuarios::Usuario *m_usuario = nullptr;
    // Children by their parent's clave, in tree order; the nodes belong to the tree given to
    // Usuario.
    QHash<QString, QList<const NodoArbol *>> m_hijos;
    QStringList m_ruta; // the captions of the node's ancestors and its own, by depth
    bool m_primeraDelUsuario = true;
    bool m_cabeceraDada = false;
    bool m_detenido = false;
};

} // namespace

bool Listado(RegistroListado &r, const QList<ArchivoUsuarios::Usuario> &usuarios,
             const ArbolDeUsuario &arbolDe, const std::function<bool()> &cancelar)
{
    r.Cancelado = false;
    // 80 is the mark of a listing with nothing printed; the comparison after the loop relies on
    // the same number.
    r.LineaActual = 80;
    CodigoConsulta.clear();
    if (r.Destino == QLatin1String("E")) {
        r.ResumenArriba = true;
        r.AnchosColumnas.assign(5, 20.0);
    }
    Listador listador(r, cancelar);
    // Usuario also answers false at the last page wanted, so leaving the loop early does not by
    // itself discard the listing. Each tree is requested just before its user and is used only
    // until Usuario returns.
    for (qsizetype i = 0; i < usuarios.size(); ++i)
        if (!listador.Usuario(usuarios[i], arbolDe(i)))
            break;
    // Nothing printed, a stop and an abort of the output discard the listing.
    const bool impreso =
        r.LineaActual != 80 && !listador.Detenido() && CodigoConsulta != QLatin1String("FIN");
    // impreso has to be worked out before this line, because it reads the value replaced here. The
    // verdict is in place by the time the listing is closed.
    CodigoConsulta = impreso ? QString() : QStringLiteral("FIN");
    RutinasImpresion::CierroListado(r);
    return impreso;
}

} // namespace EsquemaSeguridad

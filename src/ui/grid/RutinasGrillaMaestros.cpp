/*
 * Names a grid's auxiliary columns from the TABLAS table and runs the quick lookup by description
 * that opens a small list for an entry field. PreparoConsultaRapida first puts the lookup grid and
 * its connection in the EstadoGrilla. BuscoPorDescripcion then has ConsultaPorDescripcion write
 * the statement into that state and opens the grid over the window. From there the ConsultaRapida
 * object answers the list's Enter, double click and loss of focus, carries the chosen code to the
 * field and drops the rows as the list closes.
 */
#include "RutinasGrillaMaestros.h"

#include "BrowseGrid.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Grilla.h"
#include "ModeloGrilla.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "SentenciaGrilla.h"
#include "Sistema.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTableView>

#include <utility>

namespace RutinasGrilla {

void PongoTitulosAuxiliares(QChar prefijo, Grilla &grilla)
{
    const QString raiz = QStringLiteral("SI511") + prefijo;
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT CLAVE,FUNCION FROM TABLAS WHERE CLAVE LIKE ?") +
            QLatin1String(Dialecto::kEscapeLike) + QStringLiteral(" ORDER BY CLAVE"),
        {Dialecto::PrefijoLike(raiz)}, Gestion().TipoDeCursor, Gestion().UbicacionCursor,
        Gestion());
    // A recordset that did not open ends the loop at once, and the captions stay as they were.
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
        // The field's number is the one its key holds, so a gap in the numbers moves no name.
        bool esNumero = false;
        // The two characters after the root are the number: for prefix 'C' the root is SI511C, so
        // the key SI511C02 gives 2 and names the column AUXILIAR2.
        const int numero = rst.Texto(QStringLiteral("CLAVE")).mid(raiz.size(), 2).toInt(&esNumero);
        if (!esNumero || numero < 1 || numero > 4)
            continue;
        // The cut to 14 characters comes before the trim, so leading blanks use up part of the 14.
        const QString titulo = rst.Texto(QStringLiteral("FUNCION")).left(14).trimmed();
        const int columna = grilla.ColumnaDe(QStringLiteral("AUXILIAR") + QString::number(numero));
        if (titulo.isEmpty() || columna < 0)
            continue;
        ColumnaGrilla c = grilla.Columna(columna);
        c.Caption = titulo;
        grilla.setColumna(columna, c);
    }
}

// Every refusal comes before the first write to estado, so a false return leaves an earlier
// lookup's statement whole. With "*" as the character, "TORN*" binds a begins-with pattern,
// "*TORN" and "*TORN*" bind the same contains pattern, and "*" alone adds no LIKE.
bool ConsultaPorDescripcion(QChar entidad, const QString &texto, const QString &contexto,
                            EstadoGrilla &estado)
{
    // The fallback matters: every text starts with an empty string, so an empty character would
    // turn any typed code into a lookup.
    const QString comodin =
        DatosGenerales.Comodin.isEmpty() ? QStringLiteral("*") : DatosGenerales.Comodin.left(1);
    if (!texto.startsWith(comodin) && !texto.endsWith(comodin))
        return false;

    struct Entidad
    {
        char letra;
        const char *select;
        const char *columna;
        const char *orden;
        const char *condicion;
        bool contable; // the accounting program's tables: only in its accounting mode
    };
    static constexpr Entidad kEntidades[] = {
        {'A', "SELECT NUMERO,DESCRIP FROM ARTICULO", "DESCRIP", "ORDER BY DESCRIP,NUMERO", "",
         false},
        {'C', "SELECT NUMERO,RAZONSOC FROM CLIENTES", "RAZONSOC", "ORDER BY RAZONSOC,NUMERO", "",
         false},
        {'P', "SELECT NUMERO,RAZONSOC FROM PROVEEDO", "RAZONSOC", "ORDER BY RAZONSOC,NUMERO", "",
         false},
        {'S', "SELECT CCOSTO,NOMBRE FROM CCOSTOS", "NOMBRE", "ORDER BY NOMBRE,CCOSTO",
         "IMPUTABLE='S' AND IMPUTABLEO='S'", true},
        {'N', "SELECT CCOSTO,NOMBRE FROM CCOSTO2", "NOMBRE", "ORDER BY NOMBRE,CCOSTO",
         "IMPUTABLE='S' AND IMPUTABLEO='S'", true},
        {'I', "SELECT NROCUENTA,NOMCUENTA FROM CUENTAS", "NOMCUENTA",
         "ORDER BY NOMCUENTA,NROCUENTA", "IMPUTABLE='S' AND IMPUTABLEO='S'", true},
    };
    static constexpr Entidad kCuentasFondos{'I',         "SELECT NROCUENTA,NOMCUENTA FROM PLANCTAS",
                                            "NOMCUENTA", "ORDER BY NOMCUENTA,NROCUENTA",
                                            "",          false};
    const Entidad *e = nullptr;
    for (const Entidad &candidata : kEntidades)
        if (entidad == QLatin1Char(candidata.letra))
            e = &candidata;
    if (e == nullptr)
        return false;
    // The swap has to precede the accounting test: the funds accounts are not marked contable, so
    // "CF" lists them in any mode.
    if (e->letra == 'I' && contexto == QLatin1String("CF"))
        e = &kCuentasFondos;
    if (e->contable && DatosGenerales.ImpProv != QLatin1String("C"))
        return false;

    estado.select = QLatin1String(e->select);
    estado.orden = QLatin1String(e->orden);
    estado.where.clear();
    estado.filtro.clear();
    estado.valoresWhere.clear();
    estado.valoresFiltro.clear();
    QStringList condiciones;
    if (texto != comodin) {
        QString patron;
        if (!texto.startsWith(comodin)) {
            patron = SentenciaGrilla::PatronComienza(texto.chopped(comodin.size()));
        } else {
            QString medio = texto.mid(comodin.size());
            if (medio.endsWith(comodin))
                medio.chop(comodin.size());
            patron = SentenciaGrilla::PatronContiene(medio);
        }
        condiciones << QLatin1String(e->columna) + QStringLiteral(" LIKE ?") +
                           QLatin1String(Dialecto::kEscapeLike);
        estado.valoresWhere << patron;
    }
    QString extra = QLatin1String(e->condicion);
    // The article and customer entries have an empty condition of their own, so replacing extra
    // loses nothing.
    if ((e->letra == 'A' || e->letra == 'C') &&
        (contexto == QLatin1String("FC") || contexto == QLatin1String("PD")))
        extra = QStringLiteral("FACTURABLE='S'");
    if (!extra.isEmpty())
        condiciones << extra;
    if (!condiciones.isEmpty())
        estado.where = QStringLiteral("WHERE ") + condiciones.join(QStringLiteral(" AND "));
    return true;
}

bool BuscoPorDescripcion(QWidget &ventana, EstadoGrilla &estado, QChar entidad,
                         const QLineEdit &campo, const QString &contexto, int izquierda, int arriba)
{
    if (estado.grilla == nullptr ||
        !ConsultaPorDescripcion(entidad, campo.text(), contexto, estado))
        return false;
    // The flag is shared with the other grids, so its former value goes back as soon as this open
    // is done.
    const bool tiempos = std::exchange(MostrarTiempoGrillas, false);
    AbroGrilla(ventana, estado);
    MostrarTiempoGrillas = tiempos;
    BrowseGrid *g = estado.grilla;
    g->move(izquierda, arriba);
    g->raise();
    g->setVisible(true);
    Sistema::DejoProcesarEventos();
    // The list itself takes the focus (its frame takes none), so that Enter chooses from it.
    RutinasGenerales::DoyFoco(g->Vista());
    return true;
}

ConsultaRapida::ConsultaRapida(QWidget &ventana, BrowseGrid &grilla, QLineEdit &campo)
    : QObject(&ventana), m_ventana(ventana), m_grilla(grilla), m_campo(campo)
{
    // The filter sits on the inner view, which holds the focus and receives the keys, not on the
    // frame around it.
    grilla.Vista()->installEventFilter(this);
    connect(grilla.Vista(), &QAbstractItemView::doubleClicked, this, &ConsultaRapida::eligo);
}

bool ConsultaRapida::CierroSiAbierta()
{
    if (!m_grilla.isVisible())
        return false;
    cierro();
    m_campo.setEnabled(true);
    m_campo.clear();
    RutinasGenerales::DoyFoco(&m_campo);
    return true;
}

bool ConsultaRapida::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_grilla.Vista()) {
        if (evento->type() == QEvent::KeyPress && RutinasGenerales::EsEnter(evento)) {
            eligo();
            return true;
        }
        // Focus that moves to a child of the grid keeps the list open. When no widget of the
        // application has the focus, isAncestorOf gets null and answers false, so the list closes
        // then too.
        if (evento->type() == QEvent::FocusOut &&
            !m_grilla.isAncestorOf(QApplication::focusWidget()))
            cierro();
    }
    return QObject::eventFilter(objeto, evento);
}

// Column 0 holds the code because each entity's statement selects it first. With no current row or
// a blank code nothing happens and the list stays open. The code is copied out before cierro drops
// the rows.
void ConsultaRapida::eligo()
{
    const int fila = m_grilla.FilaActual();
    const QString numero = fila >= 0 && fila < m_grilla.CantidadFilas()
                               ? m_grilla.Texto(fila, 0).trimmed()
                               : QString();
    if (numero.isEmpty())
        return;
    // A disabled field could not take the focus given further down.
    m_campo.setEnabled(true);
    m_campo.setText(numero);
    cierro();
    if (m_alElegir)
        m_alElegir();
    RutinasGenerales::DoyFoco(&m_campo);
    // A window that is no VentanaConEnter goes straight on to the next control; one that is can
    // keep the focus where it is by answering anything but Siguiente.
    auto *conEnter = dynamic_cast<VentanaConEnter *>(&m_ventana);
    if (conEnter == nullptr || conEnter->AlEnter(&m_campo) == EfectoEnter::Siguiente)
        RutinasGenerales::PasoSiguienteControl(&m_ventana);
}

void ConsultaRapida::cierro()
{
    m_grilla.hide();
    m_grilla.TomoModelo();
}

// The state receives plain pointers to the grid and the connection, so both must outlive its use.
// The window, as parent, deletes the new object; the caller must not.
ConsultaRapida &PreparoConsultaRapida(QWidget &ventana, BrowseGrid &grilla, EstadoGrilla &estado,
                                      QLineEdit &campo)
{
    grilla.setObjectName(QStringLiteral("TablaConsulta"));
    grilla.hide();
    grilla.resize(520, 220);
    estado.grilla = &grilla;
    estado.conexion = ConexionGestion.get();
    return *new ConsultaRapida(ventana, grilla, campo);
}

} // namespace RutinasGrilla

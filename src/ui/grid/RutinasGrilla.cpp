#include "RutinasGrilla.h"

#include "ApoyoRutinas.h"
#include "BrowseGrid.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "Esquema.h"
#include "ExportacionGrilla.h"
#include "FRMBuscar.h"
#include "FRMConfigurar.h"
#include "FRMFiltro.h"
#include "FRMOrdenar.h"
#include "ModeloGrilla.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesControles.h"
#include "Sistema.h"
#include "clsConexion.h"

#include <QColor>
#include <QCursor>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMenu>
#include <QPalette>
#include <QRegularExpression>
#include <QTableView>
#include <QToolTip>

#include <optional>
#include <utility>

BrowseGrid *GrillaDialogo = nullptr;
ModeloGrilla *RecordsetDialogo = nullptr;

namespace RutinasGrilla {

namespace {

using SentenciaGrilla::Compongo;

const QString kOrdenar = QStringLiteral("Ordenar");
const QString kFiltrar = QStringLiteral("Filtrar");
const QString kDesc = QStringLiteral("DESC");

QElapsedTimer &inicioConsulta()
{
    static QElapsedTimer reloj;
    return reloj;
}

QVariantList valoresDe(const EstadoGrilla &e)
{
    return e.valoresWhere + e.valoresFiltro;
}

// The tips of a grid's viewport, shown only over the cells of the fields named.
class AyudaDeColumnas final : public QObject
{
public:
    AyudaDeColumnas(BrowseGrid &grilla, QStringList campos)
        : QObject(grilla.Vista()->viewport()), m_grilla(grilla), m_campos(std::move(campos))
    {
        grilla.Vista()->viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() != QEvent::ToolTip || objeto != m_grilla.Vista()->viewport())
            return false;
        const auto *ayuda = static_cast<QHelpEvent *>(evento);
        const QModelIndex celda = m_grilla.Vista()->indexAt(ayuda->pos());
        if (celda.isValid() && m_campos.contains(m_grilla.Columna(celda.column()).DataField))
            QToolTip::showText(ayuda->globalPos(), celda.data().toString().trimmed(),
                               m_grilla.Vista()->viewport());
        else
            QToolTip::hideText();
        return true;
    }

private:
    BrowseGrid &m_grilla;
    QStringList m_campos;
};

// Whether the grid has rows to work on.
bool conFilas(const EstadoGrilla &e)
{
    return e.grilla != nullptr && e.grilla->Modelo() != nullptr && !e.grilla->Modelo()->Vacio();
}

void muestroTiempo(QWidget &ventana)
{
    if (!MostrarTiempoGrillas)
        return;
    ventana.setWindowTitle(SentenciaGrilla::TituloConTiempo(
        ventana.windowTitle(), double(inicioConsulta().elapsed()) / 1000.0,
        RutinasGenerales::MarcasRegionales().decimal));
}

// The columns that break the ties of the grid's order, so that every page is read in one and
// the same order: the grouping columns, or the key of every table the statement reads. Nothing
// when the rows have none (a union, a table without a key): the grid then reads the statement
// whole, as pages of an order with ties would overlap and leave rows out.
std::optional<QString> desempateDe(const EstadoGrilla &e)
{
    const SentenciaGrilla::PartesDesempate partes =
        SentenciaGrilla::Desempate(Compongo(e.select, e.where, e.filtro, e.orden));
    if (!partes.paginable)
        return std::nullopt;
    if (!partes.columnas.isEmpty())
        return partes.columnas.join(QStringLiteral(", "));
    QStringList columnas;
    for (const SentenciaGrilla::PartesDesempate::Tabla &t : partes.tablas) {
        QStringList clave = t.clave.isEmpty() ? e.conexion->ClaveDe(t.nombre) : t.clave;
        // A company table whose key is indexed but not enforced (the order headers, say) is
        // still told apart row by row by the engine, so that it is read a page at a time.
        if (clave.isEmpty() && Esquema::Busco(t.nombre) != nullptr)
            if (const QString fila = Dialecto::IdentidadDeFila(e.conexion->TipoDeBase);
                !fila.isEmpty())
                clave << fila;
        if (clave.isEmpty())
            return std::nullopt;
        for (const QString &c : clave)
            columnas << t.calificador + QLatin1Char('.') + c;
    }
    return columnas.join(QStringLiteral(", "));
}

// Renews the window's copy of the rows the grid now shows, when it keeps one.
void renuevoClon(EstadoGrilla &e)
{
    if (!e.conClon)
        return;
    e.clon.reset();
    const ModeloGrilla *filas = e.grilla->Modelo();
    if (filas == nullptr)
        return;
    auto copia = std::make_shared<ModeloGrilla>(*e.conexion);
    copia->setDesempate(desempateDe(e));
    if (copia->Abro(filas->Sentencia(), filas->Valores()))
        e.clon = std::move(copia);
}

// Opens the composed statement into a new set of rows for the grid. The window's own
// statement follows the reading convention (its failure is fatal); a statement the user's
// sort, filter or find made that fails is reported by the connection and the grid keeps the
// rows it shows, answering false.
bool abro(QWidget &ventana, EstadoGrilla &e, bool delUsuario)
{
    const Sistema::RelojDeArena reloj;
    inicioConsulta().start();
    SentenciaGrilla::ReparoUnion(e.where, e.filtro);
    auto modelo = std::make_unique<ModeloGrilla>(*e.conexion);
    modelo->setDesempate(desempateDe(e));
    const bool ok =
        modelo->Abro(Compongo(e.select, e.where, e.filtro, e.orden), valoresDe(e), !delUsuario);
    if (!ok && delUsuario)
        return false;
    e.grilla->Enlazo(ok ? std::move(modelo) : nullptr);
    renuevoClon(e);
    muestroTiempo(ventana);
    return ok;
}

// The same for a user's change of a part: on failure the part goes back to what the rows
// shown were read with.
template <class Cambio> bool abroCambiando(QWidget &ventana, EstadoGrilla &e, Cambio cambio)
{
    const EstadoGrilla anterior = e;
    cambio(e);
    if (abro(ventana, e, true))
        return true;
    e = anterior;
    return false;
}

// The menu's items, in order: caption, code.
struct Item
{
    const char *caption;
    const char *codigo;
};
constexpr Item kItems[] = {{"&Ordenar", "O"},
                           {"&Buscar", "B"},
                           {"&Filtrar", "F"},
                           {"&Eliminar Filtros", "L"},
                           {"&Refrescar", "R"},
                           {nullptr, nullptr},
                           {"Oc&ultar Columna", "I"},
                           {"Re&stablecer Columnas", "V"},
                           {"Co&nfigurar Grilla", "C"},
                           {"&Guardar Configuración", "G"},
                           {nullptr, nullptr},
                           {"Exportar a E&xcel", "E"},
                           {"Exportar a &Archivo", "T"},
                           {"Exportar al &Clipboard", "14"},
                           {"Exportar a la &Impresora", "15"}};

// A table named in the statement whose described columns include the field: its name, or the
// alias the statement gives it.
QString tablaDe(const QString &select, const QString &campo)
{
    static const QStringList palabras{
        QStringLiteral("WHERE"), QStringLiteral("INNER"), QStringLiteral("LEFT"),
        QStringLiteral("RIGHT"), QStringLiteral("JOIN"),  QStringLiteral("ON"),
        QStringLiteral("ORDER"), QStringLiteral("GROUP"), QStringLiteral("CROSS"),
        QStringLiteral("FULL"),  QStringLiteral("OUTER"), QStringLiteral("HAVING"),
        QStringLiteral("UNION")};
    // The statement's own FROM, not one of a sub-select among its columns.
    const qsizetype desde = SentenciaGrilla::PosicionPropia(select, u" FROM ");
    if (desde < 0)
        return {};
    const QString tablas = select.mid(desde + 6);
    QString elegida;
    qsizetype primera = -1;
    for (const Esquema::Tabla &t : Esquema::Tablas()) {
        const bool tiene = std::any_of(t.columnas.begin(), t.columnas.end(), [&](const auto &c) {
            return c.nombre.compare(campo, Qt::CaseInsensitive) == 0;
        });
        if (!tiene)
            continue;
        const QRegularExpression nombre(QStringLiteral("\\b%1\\b(\\s+(AS\\s+)?(\\w+))?")
                                            .arg(QRegularExpression::escape(t.nombre)),
                                        QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = nombre.match(tablas);
        if (!m.hasMatch() || (primera >= 0 && m.capturedStart() >= primera))
            continue;
        primera = m.capturedStart();
        const QString alias = m.captured(3);
        elegida =
            !alias.isEmpty() && !palabras.contains(alias, Qt::CaseInsensitive) ? alias : t.nombre;
    }
    return elegida;
}

bool exportaGrillas()
{
    return PerfilUsuario.mid(28, 1) != QLatin1String("N");
}

// The menu over any grid; a grid whose rows are not a statement's comes without a state, and
// then only its exports are offered, and its configuration and layout when it keeps one.
std::unique_ptr<QMenu> armoMenu(QWidget &ventana, Grilla &g, const EstadoGrilla *e,
                                const QString &nombre)
{
    auto menu = std::make_unique<QMenu>(&ventana);
    menu->setObjectName(QStringLiteral("PopUpGrilla"));
    QList<QAction *> items;
    for (const Item &item : kItems) {
        QAction *a = item.caption == nullptr ? menu->addSeparator()
                                             : menu->addAction(QString::fromUtf8(item.caption));
        const QString codigo =
            item.codigo == nullptr ? QString() : QString::fromLatin1(item.codigo);
        a->setData(codigo);
        if (!codigo.isEmpty())
            QObject::connect(a, &QAction::triggered, menu.get(),
                             [codigo] { ModoOperacion = codigo; });
        items << a;
    }
    const auto item = [&items](int n) { return items[n - 1]; };
    const auto apago = [&item](std::initializer_list<int> numeros) {
        for (int n : numeros)
            item(n)->setEnabled(false);
    };
    auto *browse = e != nullptr ? e->grilla : nullptr;
    const bool enlazada = browse != nullptr && g.EnlazadaADatos();
    const bool filtro = enlazada && browse->FilterBar();
    const bool filasElegidas = !g.FilasEnOrdenDeSeleccion().isEmpty();
    item(13)->setEnabled(filasElegidas && ExportacionArchivoInstalada());
    item(14)->setEnabled(filasElegidas);
    item(12)->setEnabled(ExportacionExcelInstalada());
    if (enlazada)
        item(7)->setEnabled(g.RangoColumnas().has_value());
    else
        apago({1, 2, 3, 4, 5, 7, 8, 12});
    if (!filtro)
        apago({3, 4});
    if (e == nullptr || e->select.trimmed().isEmpty())
        apago({1});
    if (nombre.trimmed().isEmpty() || dynamic_cast<GrillaConfigurable *>(&g) == nullptr)
        apago({7, 8, 9, 10});
    if (!enlazada || !conFilas(*e)) {
        apago({1, 2, 3, 5, 12});
        item(4)->setEnabled(enlazada && browse->Modelo() != nullptr && filtro);
    }
    if (!exportaGrillas())
        apago({12, 13, 14, 15});
    return menu;
}

// The entries that act on any grid: its rows to a file, to the clipboard or to the printer;
// false for any other code.
void exportoPorMenu(QWidget &ventana, Grilla &g, const QString &nombre, const QString &codigo)
{
    if (codigo == QLatin1String("T"))
        AbroExportacionArchivo(ventana, g);
    else if (codigo == QLatin1String("14"))
        ExportoGrillaPortapapeles(g);
    else if (codigo == QLatin1String("15"))
        ImprimoGrilla(g, nombre);
}

// Shows the menu and answers the code of the entry chosen (empty when it was dismissed).
QString eligoDelMenu(const std::unique_ptr<QMenu> &menu)
{
    Sistema::DejoProcesarEventos();
    menu->exec(QCursor::pos());
    const QString codigo = ModoOperacion;
    ModoOperacion.clear();
    return codigo;
}

} // namespace

QString NombreCalificado(const QString &select, const QString &dataField)
{
    const QString campo = dataField.trimmed().toUpper();
    if (campo.contains(QLatin1Char('.')))
        return campo;
    const QString tabla = tablaDe(select, campo);
    return tabla.isEmpty() ? campo : (tabla + QLatin1Char('.') + campo).toUpper();
}

void AbroGrilla(QWidget &ventana, EstadoGrilla &estado)
{
    abro(ventana, estado, false);
}

void RefrescoGrilla(EstadoGrilla &e)
{
    BrowseGrid *grilla = e.grilla;
    if (grilla == nullptr)
        return;
    {
        const Sistema::RelojDeArena reloj;
        Sistema::DejoProcesarEventos();
        const int actual = grilla->Modelo() != nullptr ? grilla->FilaActual() : -1;
        const int superior = grilla->FilaSuperior();
        auto modelo = std::make_unique<ModeloGrilla>(*e.conexion);
        modelo->setDesempate(desempateDe(e));
        if (modelo->Abro(Compongo(e.select, e.where, e.filtro, e.orden), valoresDe(e), false)) {
            grilla->Enlazo(std::move(modelo));
            renuevoClon(e);
            // A grid that had no rows, or shows none yet, has no place to keep: its rows are
            // read all the same.
            if (actual >= 0 && superior >= 0) {
                const int r = actual - superior;
                grilla->VoyAFila(superior);
                grilla->setFilaSuperior(superior);
                int fila = superior + r;
                grilla->VoyAFila(fila);
                if (grilla->FilaActual() != fila) {
                    fila = grilla->Modelo()->Cantidad() - 1;
                    grilla->VoyAFila(fila);
                }
            }
        }
    }
    RutinasGenerales::DoyFoco(grilla->Vista());
}

void LimpioSeleccionGrilla(BrowseGrid &grilla, QString &orden)
{
    if (grilla.VistaAgrupada())
        grilla.LimpioAgrupadas();
    orden.clear();
}

void LimpioFiltroGrilla(BrowseGrid &grilla, QString &filtro, QVariantList &valores)
{
    if (grilla.FilterBar())
        for (int c = 0; c < grilla.CantidadColumnas(); ++c)
            grilla.setFilterText(c, {});
    filtro.clear();
    valores.clear();
}

void AyudaEnColumnas(BrowseGrid &grilla, const QStringList &campos)
{
    new AyudaDeColumnas(grilla, campos);
}

void BloqueoGrilla(BrowseGrid &grilla)
{
    grilla.Bloqueo();
}

void MarcoFilasLibro(BrowseGrid &libro, bool cabezas, bool negativos)
{
    ModeloGrilla *modelo = libro.Modelo();
    if (modelo == nullptr)
        return;
    if (!cabezas && !negativos) {
        modelo->setEstiloFila({});
        return;
    }
    const QColor verde(0x00, 0xFF, 0x00);
    const QColor fondo =
        libro.Vista()->palette().color(QPalette::Base) == verde ? QColor(0xFF, 0xFF, 0x00) : verde;
    modelo->setEstiloFila([modelo, cabezas, negativos, fondo](int fila) {
        ModeloGrilla::EstiloFila e;
        if (cabezas && modelo->Valor(fila, QStringLiteral("APLICADO")).toString() ==
                           ApoyoRutinas::kSinAplicar) {
            e.fondo = fondo;
            e.texto = Qt::black;
        }
        if (negativos && (modelo->Valor(fila, QStringLiteral("SALDOML")).toDouble() < 0 ||
                          modelo->Valor(fila, QStringLiteral("SALDOME")).toDouble() < 0))
            e.texto = Qt::red;
        return e;
    });
}

void SigoFilaLibro(QWidget &ventana, BrowseGrid &libro, int fila, EstadoGrilla &comprobante,
                   const QString &columnaParte)
{
    ModeloGrilla *modelo = libro.Modelo();
    if (modelo == nullptr || fila < 0 || fila >= modelo->rowCount())
        return;
    const QString parte = modelo->Valor(fila, columnaParte).toString();
    if (parte.trimmed().isEmpty())
        return;
    const QString aplicado = modelo->Valor(fila, QStringLiteral("APLICADO")).toString();
    comprobante.where = QStringLiteral(" WHERE ") + columnaParte +
                        QStringLiteral("=? AND NROINTERNO=? AND CODIGO=?");
    comprobante.valoresWhere = {parte,
                                aplicado != ApoyoRutinas::kSinAplicar
                                    ? aplicado
                                    : modelo->Valor(fila, QStringLiteral("CABEZA")),
                                modelo->Valor(fila, QStringLiteral("CODAPLICAD"))};
    // Following the row is no listing whose time the user asked to see.
    const bool tiempo = std::exchange(MostrarTiempoGrillas, false);
    AbroGrilla(ventana, comprobante);
    MostrarTiempoGrillas = tiempo;
}

void AgregoColumnaGrilla(BrowseGrid &grilla, const QString &caption, const QString &dataField)
{
    grilla.AgregoColumna(
        {.DataField = dataField, .Caption = caption, .Alignment = Qt::AlignHCenter});
    grilla.setAlineaTitulo(grilla.CantidadColumnas() - 1, Qt::AlignHCenter);
}

std::unique_ptr<QMenu> ArmoMenuGrilla(QWidget &ventana, EstadoGrilla &e)
{
    return armoMenu(ventana, *e.grilla, &e, e.nombre);
}

std::unique_ptr<QMenu> ArmoMenuGrilla(QWidget &ventana, Grilla &grilla, const QString &nombre)
{
    return armoMenu(ventana, grilla, nullptr, nombre);
}

void ProcesoMenuGrilla(QWidget &ventana, EstadoGrilla &e)
{
    if (e.grilla == nullptr)
        return;
    ModoOperacion.clear();
    EjecutoMenuGrilla(ventana, e, eligoDelMenu(ArmoMenuGrilla(ventana, e)));
}

void ProcesoMenuGrilla(QWidget &ventana, Grilla &grilla, const QString &nombre)
{
    ModoOperacion.clear();
    EjecutoMenuGrilla(ventana, grilla, eligoDelMenu(ArmoMenuGrilla(ventana, grilla, nombre)),
                      nombre);
}

void EjecutoMenuGrilla(QWidget &ventana, EstadoGrilla &e, const QString &codigo)
{
    BrowseGrid &g = *e.grilla;
    if (codigo == QLatin1String("O"))
        AbroOrdenGrilla(ventana, e);
    else if (codigo == QLatin1String("B"))
        BuscoEnGrilla(g);
    else if (codigo == QLatin1String("F") || codigo == QLatin1String("L"))
        AplicoFiltroGrilla(ventana, e, codigo);
    else if (codigo == QLatin1String("R"))
        RefrescoGrilla(e);
    else if (codigo == QLatin1String("I") || codigo == QLatin1String("V"))
        OcultoColumnasGrilla(g, codigo);
    else if (codigo == QLatin1String("C"))
        AbroConfiguracionGrilla(g, e.nombre);
    else if (codigo == QLatin1String("G"))
        ConfiguracionGrilla::GraboConfiguracionGrilla(g, e.nombre, true);
    else if (codigo == QLatin1String("E"))
        AbroExportacionExcel(ventana, g);
    else
        exportoPorMenu(ventana, g, e.nombre, codigo);
    // A dismissed menu gives the focus back as well: the user goes on in the grid.
    if (codigo != QLatin1String("E"))
        RutinasGenerales::DoyFoco(g.Vista());
}

void EjecutoMenuGrilla(QWidget &ventana, Grilla &grilla, const QString &codigo,
                       const QString &nombre)
{
    auto *configurable = dynamic_cast<GrillaConfigurable *>(&grilla);
    const bool conDiseno = configurable != nullptr && !nombre.trimmed().isEmpty();
    if (conDiseno && codigo == QLatin1String("C"))
        AbroConfiguracionGrilla(*configurable, nombre);
    else if (conDiseno && codigo == QLatin1String("G"))
        ConfiguracionGrilla::GraboConfiguracionGrilla(*configurable, nombre, true);
    else
        exportoPorMenu(ventana, grilla, nombre, codigo);
    RutinasGenerales::DoyFoco(grilla.Vista());
}

bool OrdenoPorColumna(QWidget &ventana, EstadoGrilla &e)
{
    BrowseGrid &g = *e.grilla;
    if (!conFilas(e)) {
        Dialogos::MsgBox(QStringLiteral("No hay registros para ordenar"),
                         Dialogos::Icono::Informacion, kOrdenar);
        ModoOperacion.clear();
        return true;
    }
    const bool descendente = ModoOperacion == kDesc;
    QString texto;
    for (int c : g.ColumnasAgrupadas()) {
        texto += texto.isEmpty() ? QStringLiteral(" ORDER BY ") : QStringLiteral(", ");
        texto += NombreCalificado(e.select, g.Columna(c).DataField);
        if (descendente)
            texto += QStringLiteral(" DESC");
    }
    // Every grouped column shows the direction of this sort.
    const QList<int> agrupadas = g.ColumnasAgrupadas();
    g.LimpioAgrupadas();
    for (int c : agrupadas)
        g.AgregoAgrupada(c, descendente);
    g.LimpioSeleccionColumnas();
    const QString nuevo = SentenciaGrilla::PrefijoOrden(e.orden) + texto;
    abroCambiando(ventana, e, [&nuevo](EstadoGrilla &x) { x.orden = nuevo; });
    ModoOperacion.clear();
    return false;
}

void AbroOrdenGrilla(QWidget &ventana, EstadoGrilla &e)
{
    if (!conFilas(e)) {
        Dialogos::MsgBox(QStringLiteral("No hay registros para ordenar"),
                         Dialogos::Icono::Informacion, kOrdenar);
        return;
    }
    RecordsetDialogo = e.grilla->Modelo();
    GrillaDialogo = e.grilla;
    CodigoConsulta = e.orden;
    {
        FRMOrdenar dialogo(&ventana);
        dialogo.exec();
    }
    Sistema::DejoProcesarEventos();
    GrillaDialogo = nullptr;
    RecordsetDialogo = nullptr;
    const QString nuevo = CodigoConsulta.trimmed();
    CodigoConsulta.clear();
    if (nuevo == e.orden.trimmed())
        return;
    abroCambiando(ventana, e, [&nuevo](EstadoGrilla &x) { x.orden = nuevo; });
}

void AplicoFiltroGrilla(QWidget &ventana, EstadoGrilla &e, const QString &modo)
{
    BrowseGrid &g = *e.grilla;
    const bool limpio = modo == QLatin1String("L");
    const QString anterior = e.filtro;
    if (limpio)
        for (int c = 0; c < g.CantidadColumnas(); ++c)
            g.setFilterText(c, {});
    const bool filas = conFilas(e);
    if (!filas && !(limpio && !anterior.trimmed().isEmpty())) {
        if (!limpio)
            Dialogos::MsgBox(QStringLiteral("No hay registros para filtrar"),
                             Dialogos::Icono::Informacion, kFiltrar);
        else {
            e.filtro = QStringLiteral(" ");
            e.valoresFiltro.clear();
        }
        return;
    }
    // The conditions of the filter bar, each value read as its column's kind and bound.
    QString filtro;
    QVariantList valores;
    if (filas) {
        ModeloGrilla &m = *g.Modelo();
        for (int c = 0; c < g.CantidadColumnas(); ++c) {
            const QString texto = g.FilterText(c);
            const QString campo = g.Columna(c).DataField;
            if (texto.trimmed().isEmpty() || !m.TieneCampo(campo))
                continue;
            const auto condicion = SentenciaGrilla::CondicionDeFiltro(
                NombreCalificado(e.select, campo), m.TipoCampo(campo), texto);
            if (!condicion.condicion) {
                Dialogos::MsgBox(condicion.error + QStringLiteral("\n\nColumna: ") +
                                     g.Columna(c).Caption,
                                 Dialogos::Icono::Exclamacion, kFiltrar);
                return;
            }
            filtro += filtro.isEmpty()
                          ? (e.where.contains(QStringLiteral("WHERE ")) ? QStringLiteral(" AND ")
                                                                        : QStringLiteral(" WHERE "))
                          : QStringLiteral(" AND ");
            filtro += condicion.condicion->texto + QLatin1Char(' ');
            valores << condicion.condicion->valores;
        }
    }
    abroCambiando(ventana, e, [&](EstadoGrilla &x) {
        x.filtro = filtro;
        x.valoresFiltro = valores;
    });
}

void AbroFiltroGrilla(QWidget &ventana, EstadoGrilla &e, int columna)
{
    using RutinasGenerales::ParametrosEntero;
    using RutinasGenerales::ParametrosTexto;
    if (!conFilas(e)) {
        Dialogos::MsgBox(QStringLiteral("No hay registros para filtrar"),
                         Dialogos::Icono::Informacion, kFiltrar);
        ParametrosTexto[0].clear();
        return;
    }
    RecordsetDialogo = e.grilla->Modelo();
    GrillaDialogo = e.grilla;
    ParametrosEntero[0] = columna;
    ParametrosTexto[0].clear();
    {
        FRMFiltro dialogo(&ventana);
        dialogo.exec();
    }
    Sistema::DejoProcesarEventos();
    GrillaDialogo = nullptr;
    RecordsetDialogo = nullptr;
    e.grilla->Refresco();
    ParametrosEntero[0] = 0;
    if (ParametrosTexto[0].trimmed() == QLatin1String("F"))
        AplicoFiltroGrilla(ventana, e, QStringLiteral("F"));
    ParametrosTexto[0].clear();
}

void BuscoEnGrilla(BrowseGrid &grilla)
{
    if (grilla.Modelo() == nullptr || grilla.Modelo()->Vacio()) {
        Dialogos::MsgBox(QStringLiteral("No hay registros para buscar"),
                         Dialogos::Icono::Informacion, QStringLiteral("Buscar"));
        return;
    }
    RecordsetDialogo = grilla.Modelo();
    GrillaDialogo = &grilla;
    {
        FRMBuscar dialogo(grilla.window());
        dialogo.exec();
    }
    GrillaDialogo = nullptr;
    RecordsetDialogo = nullptr;
    Sistema::DejoProcesarEventos();
}

void AccionDeConsulta(QWidget &ventana, EstadoGrilla &e, const QString &accion,
                      QStringView columnas)
{
    if (accion.size() != 2)
        return;
    const int columna = int(columnas.indexOf(accion[1]));
    if (columna < 0 || columna >= e.grilla->CantidadColumnas())
        return;
    e.grilla->setColumnaActual(columna);
    if (accion[0] == QLatin1Char('F'))
        AbroFiltroGrilla(ventana, e, columna);
    else if (accion[0] == QLatin1Char('B'))
        BuscoEnGrilla(*e.grilla);
}

void OcultoColumnasGrilla(BrowseGrid &grilla, const QString &codigo)
{
    const bool todas = codigo == QLatin1String("V");
    const auto rango = grilla.RangoColumnas();
    if (!todas && (codigo != QLatin1String("I") || !rango))
        return;
    for (int c = 0; c < grilla.CantidadColumnas(); ++c) {
        const int p = grilla.Posicion(c);
        ColumnaGrilla col = grilla.Columna(c);
        if (todas)
            col.Visible = true;
        else if (p >= rango->first && p <= rango->second)
            col.Visible = false;
        grilla.setColumna(c, col);
    }
    if (!todas)
        grilla.LimpioSeleccionColumnas();
}

void AbroConfiguracionGrilla(GrillaConfigurable &grilla, const QString &nombre)
{
    auto *browse = dynamic_cast<BrowseGrid *>(&grilla);
    RecordsetDialogo = browse != nullptr ? browse->Modelo() : nullptr;
    GrillaDialogo = browse;
    RutinasGenerales::ParametrosTexto[0] = nombre;
    {
        FRMConfigurar dialogo(&grilla, grilla.Control()->window());
        dialogo.exec();
    }
    RutinasGenerales::ParametrosTexto[0].clear();
    GrillaDialogo = nullptr;
    RecordsetDialogo = nullptr;
    Sistema::DejoProcesarEventos();
}

void ConectoGrilla(QWidget &ventana, EstadoGrilla &e, bool menuPropio, const QList<int> &fijas)
{
    QObject::connect(e.grilla, &BrowseGrid::MenuPedido, &ventana,
                     [&ventana, &e, menuPropio](bool shift) {
                         if (!menuPropio || shift)
                             ProcesoMenuGrilla(ventana, e);
                     });
    ConectoOrdenYFiltro(ventana, e, fijas);
}

void ConectoOrdenYFiltro(QWidget &ventana, EstadoGrilla &e, const QList<int> &fijas)
{
    BrowseGrid *g = e.grilla;
    QObject::connect(g, &BrowseGrid::ColumnaAgrupada, &ventana,
                     [&ventana, &e, fijas](int columna, bool &cancelar) {
                         cancelar = fijas.contains(columna) || OrdenoPorColumna(ventana, e);
                     });
    QObject::connect(g, &BrowseGrid::BotonFiltro, &ventana, [&ventana, &e, fijas](int columna) {
        if (!fijas.contains(columna))
            AbroFiltroGrilla(ventana, e, columna);
    });
    QObject::connect(g, &BrowseGrid::FiltroConfirmado, &ventana, [&ventana, &e, fijas] {
        // What is typed in the filter bar under a fixed column is dropped.
        for (int columna : fijas)
            e.grilla->setFilterText(columna, {});
        AplicoFiltroGrilla(ventana, e, QStringLiteral("F"));
    });
}

} // namespace RutinasGrilla

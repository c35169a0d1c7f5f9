/*
 * Edits one item of a stock voucher: material, description, deposit, quantities, dispatch, lot and
 * serial numbers. The constructor copies the item into the fields and the serial grid, and from
 * then on actual() rebuilds an item from them whenever a check or a query needs one. The record of
 * the current article sits in m_articulo, and habilitoPorMateria() opens or locks the fields from
 * it, so the article has to be read first. Enter, right clicks and focus changes act only on the
 * window's contents; m_item changes in Acepto(), once CargaVale::Acepto has approved the proposal.
 */
#include "FRMArtValCarga.h"

#include "Botonera.h"
#include "CargaMovimiento.h"
#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "FRMConsVarias.h"
#include "GrillaArreglo.h"
#include "MovimientosStock.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "RestriccionesUsuarios.h"
#include "RutinasDorselCostos.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasDorselSeries.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGrillaArreglo.h"
#include "RutinasPemrinConsultas.h"
#include "TablaDeCampos.h"
#include "TablasBusquedas.h"
#include "TablasCombos.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

// The order matters: Control() looks fields up in m_campos, so the table is built before any field
// is touched. The deposit list is filled before a deposit is set, and the item's values go in
// before the fields are locked.
FRMArtValCarga::FRMArtValCarga(CargaVale::Item &item, const QDate &emision, bool automatico,
                               QWidget *padre)
    : QDialog(padre), VentanaConEnter(), m_item(item), m_emision(emision), m_automatico(automatico),
      m_grilla(new GrillaArreglo(this)),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    setObjectName(QStringLiteral("FRMArtValCarga"));
    // This title is also handed to the checks and messages, so they name the same kind of voucher
    // as the window.
    setWindowTitle(item.marca == QLatin1String("TR") ? QStringLiteral("Vales de Transferencias")
                                                     : QStringLiteral("Vales de Movimientos"));
    m_grilla->setObjectName(QStringLiteral("TBLNumeroSerie"));
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    m_cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    // The loop that loads the serials below divides by 4 to place them, so the number of columns
    // and that divisor must change together.
    for (int c = 0; c < 4; ++c)
        m_grilla->AgregoColumna({.Caption = QStringLiteral("Número de Serie"), .Width = 1700});
    m_grilla->Enlazo(&m_series);
    using Campos::Tipo;
    const int decimales = DatosGenerales.DecimalCantidades;
    // Builds a number mask with d decimals: 2 gives "#########0.00", while 0 gives "#########0"
    // without a trailing point.
    const auto patron = [](int d) -> QString {
        return QStringLiteral("#########0") +
               (d > 0 ? QStringLiteral(".") + QString(d, QLatin1Char('0')) : QString());
    };
    // The serial grid is not created by this table: its entry hands over m_grilla, which already
    // exists and is linked to m_series.
    m_campos =
        std::make_unique<Campos::Tabla>(this, std::vector<Campos::Campo>{
                                                  {.nombre = QStringLiteral("TXTArticulo"),
                                                   .etiqueta = QStringLiteral("&Materia Prima"),
                                                   .largo = 20},
                                                  {.nombre = QStringLiteral("TXTDescripcion"),
                                                   .etiqueta = QStringLiteral("&Descripción"),
                                                   .largo = 50},
                                                  {.nombre = QStringLiteral("COMDeposito"),
                                                   .etiqueta = QStringLiteral("D&epósito"),
                                                   .tipo = Tipo::Combo},
                                                  {.nombre = QStringLiteral("TXTUtilizar"),
                                                   .etiqueta = QStringLiteral("Ca&ntidad"),
                                                   .tipo = Tipo::Numero,
                                                   .mascara = patron(decimales)},
                                                  {.nombre = QStringLiteral("TXTBultos"),
                                                   .etiqueta = QStringLiteral("&Bultos"),
                                                   .tipo = Tipo::Numero,
                                                   .mascara = patron(DatosGenerales.DecimalBultos),
                                                   .alLado = true},
                                                  {.nombre = QStringLiteral("TXTDespacho"),
                                                   .etiqueta = QStringLiteral("De&spacho"),
                                                   .largo = 12},
                                                  {.nombre = QStringLiteral("TXTPartida"),
                                                   .etiqueta = QStringLiteral("&Partida"),
                                                   .largo = 12,
                                                   .alLado = true},
                                                  {.nombre = QStringLiteral("TBLNumeroSerie"),
                                                   .tipo = Tipo::Propio,
                                                   .crear = [this] { return m_grilla; },
                                                   .celdas = 4,
                                                   .enCelda = true},
                                              });
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(m_campos->Disposicion());
    todo->addLayout(Botonera(m_aceptar, m_cancelar));
    const QString nombreSeries = QStringLiteral("Vale Movimiento Items Serie");
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_grilla, nombreSeries);
    RutinasGenerales::InicializoFormulario(this);
    // A right click on units or packages opens the calculator.
    RutinasGenerales::PreparoFechasYNumeros(*this, *m_campos, m_cancelar);
    QString usuario;
    m_opciones = RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("VM"), PerfilUsuario);
    auto *deposito = qobject_cast<ComboMultiColumna *>(Control(QStringLiteral("COMDeposito")));
    RutinasDorsel::CargoComboTablas(*deposito, QStringLiteral("15"), 2, 15, QStringLiteral("DCPR"));
    RutinasDorsel::QuitoItemsRestringidos(*deposito, QStringLiteral("D"), 2);

    // What the item brings.
    m_campos->setValor(QStringLiteral("TXTArticulo"), item.articulo);
    m_campos->setValor(QStringLiteral("TXTDescripcion"), item.descripcion);
    m_campos->setValor(QStringLiteral("TXTUtilizar"), item.unidades);
    m_campos->setValor(QStringLiteral("TXTBultos"), item.bultos);
    m_campos->setValor(QStringLiteral("TXTDespacho"), item.despacho);
    m_campos->setValor(QStringLiteral("TXTPartida"), item.partida);
    // A blank deposit in the item leaves the combo as it was after loading.
    if (!item.deposito.trimmed().isEmpty())
        deposito->setValor(item.deposito.trimmed());
    // Serials fill the grid row by row: k = 6 goes to row 1, column 2. The loop ends with the list
    // or at kSeries, whichever comes first.
    for (qsizetype k = 0; k < item.series.size() && k < MovimientosStock::kSeries; ++k)
        m_series(int(k / 4), int(k % 4)) = item.series.at(k).trimmed();
    // The cells were written directly into m_series, so the grid has to be told to show them.
    m_grilla->Refresco();
    if (!item.articulo.trimmed().isEmpty()) {
        // An item that already has a material keeps it: the code is locked and only the other data
        // can be edited.
        Control(QStringLiteral("TXTArticulo"))->setEnabled(false);
        QString codigo = item.articulo;
        QString descripcion;
        // The read is an argument, so it has finished and m_articulo is filled before
        // habilitoPorMateria() looks at it. Passing false says the material is not newly entered,
        // so an article's dispatch and lot are kept.
        habilitoPorMateria(
            CargaVale::LeoMateriaPrima(codigo, descripcion, true, m_articulo, windowTitle()),
            false);
        // A description carried by the item wins over the one just read, since it may have been
        // modified for this voucher.
        if (item.descripcion.trimmed().isEmpty())
            m_campos->setValor(QStringLiteral("TXTDescripcion"), descripcion);
    }
    // The check gets actual() instead of the opening item, so a serial is judged against the
    // article, deposit and other values now in the window.
    m_grilla->setControlCelda([this](int fila, int columna, QString &texto) {
        return CargaVale::ControloCeldaSerie(m_series, fila, columna, texto, actual(),
                                             windowTitle());
    });
    RutinasGrilla::ConectoMenuGrilla(*this, *m_grilla, nombreSeries, [this] { consultoSeries(); });
    AlClicDerecho(Control(QStringLiteral("TXTArticulo")),
                  [this](Qt::KeyboardModifiers) { consultoArticulos(); });
    for (const char *nombre : {"TXTDespacho", "TXTPartida"}) {
        auto *campo = qobject_cast<QLineEdit *>(Control(QString::fromLatin1(nombre)));
        campo->installEventFilter(this);
        AlClicDerecho(campo, [this, campo](Qt::KeyboardModifiers) { consultoDespachos(campo); });
    }
    RutinasGenerales::AlDejarCampo(*Control(QStringLiteral("TXTBultos")),
                                   [this] { bultosAUnidades(); });
    // Four serials of 15 characters side by side.
    resize(640, 460);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMArtValCarga::Acepto);
    connect(m_cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

FRMArtValCarga::~FRMArtValCarga() = default;

QWidget *FRMArtValCarga::Control(const QString &nombre) const
{
    return m_campos->Control(nombre);
}

// Opens or locks the fields for the material just read. The columns of m_articulo are consulted
// only when it is an article; otherwise description and quantity are open, while serials, dispatch
// and lot are closed.
void FRMArtValCarga::habilitoPorMateria(CargaVale::Materia materia, bool nueva)
{
    const bool articulo = materia == CargaVale::Materia::Articulo;
    const auto si = [this](const QString &columna) {
        return m_articulo.Propiedad(columna).toString() == QLatin1String("S");
    };
    m_aceptar->setEnabled(materia != CargaVale::Materia::Nada);
    m_unidadesPorBulto = 1;
    // A material that is not an article counts as measured twice, so units typed for it are not
    // replaced by bultosAUnidades().
    m_dobleMedida = !articulo || si(QStringLiteral("DOBLEMED"));
    if (articulo) {
        QString nombre, funcion;
        RutinasSarvel::LeoPresentacion(m_articulo.PRESVENTA(), nombre, m_unidadesPorBulto, false,
                                       funcion);
        // A factor of 0 would turn every number of packages into 0 units; with 1, five packages
        // give five units.
        if (m_unidadesPorBulto == 0)
            m_unidadesPorBulto = 1;
    }
    Control(QStringLiteral("TXTDescripcion"))
        ->setEnabled(!articulo || si(QStringLiteral("MODIFDESCR")));
    // Without double measure the quantity cannot be typed: it comes from the packages through
    // bultosAUnidades().
    Control(QStringLiteral("TXTUtilizar"))->setEnabled(!articulo || si(QStringLiteral("DOBLEMED")));
    m_grilla->setEnabled(articulo && si(QStringLiteral("NROSERIE")));
    const bool despacho = articulo && si(QStringLiteral("DESPACHO"));
    const bool partida = articulo && si(QStringLiteral("PARTIDA"));
    // For a new article with "S" in DESPACHO but not in PARTIDA, the lot is locked and set to
    // twelve zeros, the field's full length. A new article with neither gets both cleared, as does
    // a material that is not an article. When nueva is false, an article's locked field keeps its
    // text.
    for (auto [nombre, usa] :
         {std::pair{"TXTDespacho", despacho}, std::pair{"TXTPartida", partida}}) {
        auto *campo = qobject_cast<QLineEdit *>(Control(QString::fromLatin1(nombre)));
        campo->setEnabled(usa);
        // A new article that tracks only one of the two fills the other with zeros.
        if (!usa && (!articulo || (nueva && !despacho && !partida)))
            campo->clear();
        else if (!usa && nueva)
            campo->setText(QStringLiteral("000000000000"));
    }
}

// Says what Enter does on a control: go to the next, stay, or leave the key to the control itself.
// The article and dispatch queries call it too, so a picked value passes through the same steps as
// a typed one.
EfectoEnter FRMArtValCarga::AlEnter(QWidget *control)
{
    if (control == m_grilla->Vista() || m_grilla->isAncestorOf(control))
        return EfectoEnter::DelControl;
    const QString nombre = control->objectName();
    // Dispatch and lot are checked as a pair, on the last one that can be filled in: at the lot,
    // or already at the dispatch when the lot is disabled.
    if ((nombre == QLatin1String("TXTDespacho") &&
         !Control(QStringLiteral("TXTPartida"))->isEnabled()) ||
        nombre == QLatin1String("TXTPartida"))
        return validoDespachoPartida() ? EfectoEnter::Siguiente : EfectoEnter::Queda;
    if (nombre != QLatin1String("TXTArticulo"))
        return EfectoEnter::Siguiente;
    QString codigo = m_campos->Valor(QStringLiteral("TXTArticulo")).toString().trimmed();
    if (codigo.isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("Articulo Inexistente"), Dialogos::Icono::Critico,
                         windowTitle());
        return EfectoEnter::Queda;
    }
    QString descripcion;
    const CargaVale::Materia materia =
        CargaVale::LeoMateriaPrima(codigo, descripcion, true, m_articulo, windowTitle());
    if (materia == CargaVale::Materia::Nada)
        return EfectoEnter::Queda;
    // The field takes the trimmed code as the read left it, which may differ from what was typed.
    m_campos->setValor(QStringLiteral("TXTArticulo"), codigo);
    m_campos->setValor(QStringLiteral("TXTDescripcion"), descripcion);
    // Quantities and serials belonged to the previous material. Zero units also matter for double
    // measure, where bultosAUnidades() fills in the units only while they are 0.
    m_campos->setValor(QStringLiteral("TXTUtilizar"), 0.0);
    m_campos->setValor(QStringLiteral("TXTBultos"), 0.0);
    for (int f = 0; f < m_series.Filas(); ++f)
        m_series.VacioFila(f);
    m_grilla->Refresco();
    // Passing true marks a newly entered material, which lets the dispatch or lot it does not
    // track be filled with zeros.
    habilitoPorMateria(materia, true);
    if (materia == CargaVale::Materia::Articulo &&
        !RutinasDorsel::ControloFechaPPP(m_articulo, m_emision)) {
        // Blanking the code after a failed date check also stops bultosAUnidades() and
        // sugieroDespacho(), which do nothing without an article.
        m_campos->setValor(QStringLiteral("TXTArticulo"), QString());
        return EfectoEnter::Queda;
    }
    return EfectoEnter::Siguiente;
}

// Starts from m_item so that data with no field here, such as sentido, is carried along unchanged.
CargaVale::Item FRMArtValCarga::actual() const
{
    CargaVale::Item propuesto = m_item;
    propuesto.articulo = m_campos->Valor(QStringLiteral("TXTArticulo")).toString();
    propuesto.descripcion = m_campos->Valor(QStringLiteral("TXTDescripcion")).toString();
    propuesto.deposito = m_campos->Valor(QStringLiteral("COMDeposito")).toString();
    propuesto.unidades = m_campos->Valor(QStringLiteral("TXTUtilizar")).toDouble();
    propuesto.bultos = m_campos->Valor(QStringLiteral("TXTBultos")).toDouble();
    propuesto.despacho = m_campos->Valor(QStringLiteral("TXTDespacho")).toString();
    propuesto.partida = m_campos->Valor(QStringLiteral("TXTPartida")).toString();
    // The list is rebuilt from every cell, blanks included, so a serial's index still tells its
    // place: row 1, column 2 of four columns is index 6.
    propuesto.series.clear();
    for (int f = 0; f < m_series.Filas(); ++f)
        for (int c = 0; c < m_series.Columnas(); ++c)
            propuesto.series << m_series(f, c);
    return propuesto;
}

void FRMArtValCarga::bultosAUnidades()
{
    // Units follow the packages unless the article measures both and its units are typed.
    if (m_campos->Valor(QStringLiteral("TXTArticulo")).toString().trimmed().isEmpty() ||
        (m_dobleMedida && m_campos->Valor(QStringLiteral("TXTUtilizar")).toDouble() != 0))
        return;
    // With 12 units per package, 3 packages give 36 units. If 35 had been typed for a
    // double-measure material, the return above keeps 35; with single measure the units are
    // recalculated each time the packages field is left.
    m_campos->setValor(QStringLiteral("TXTUtilizar"),
                       m_campos->Valor(QStringLiteral("TXTBultos")).toDouble() *
                           m_unidadesPorBulto);
}

bool FRMArtValCarga::validoDespachoPartida()
{
    CargaVale::Item item = actual();
    QString foco;
    const bool bien =
        CargaVale::ControloDespachoPartida(item, m_articulo, m_opciones, windowTitle(), foco);
    // Both values go back to the fields whether or not the check passed, so the user sees what it
    // left in them.
    m_campos->setValor(QStringLiteral("TXTDespacho"), item.despacho);
    m_campos->setValor(QStringLiteral("TXTPartida"), item.partida);
    return bien;
}

void FRMArtValCarga::sugieroDespacho()
{
    const CargaVale::Item item = actual();
    if (item.articulo.trimmed().isEmpty())
        return;
    // The current pair goes in as the starting values, and both fields are then overwritten with
    // the result, even if only one was empty.
    QString despacho = item.despacho;
    QString partida = item.partida;
    RutinasDorsel::SugieroDespachoPartida(item.articulo.trimmed(), despacho, partida, item.deposito,
                                          item.unidades, item.sentido, {});
    m_campos->setValor(QStringLiteral("TXTDespacho"), despacho);
    m_campos->setValor(QStringLiteral("TXTPartida"), partida);
}

void FRMArtValCarga::consultoArticulos()
{
    auto *campo = qobject_cast<QLineEdit *>(Control(QStringLiteral("TXTArticulo")));
    // Cleared so that a subtype set for an earlier query does not carry over into this one.
    SubtipoConsulta.clear();
    if (!RutinasPemrin::ConsultoGeneral(*campo, {}, QStringLiteral("FRMConsultaArticulos")))
        return;
    // Choosing an article counts as pressing Enter on it: the record is read and the fields reset,
    // and focus moves on only if the article is accepted.
    if (AlEnter(campo) == EfectoEnter::Siguiente)
        RutinasGenerales::PasoSiguienteControl(this);
}

void FRMArtValCarga::consultoDespachos(QLineEdit *campo)
{
    const CargaVale::Item item = actual();
    QString despacho, partida;
    if (!CargaMovimiento::ConsultoDespachos(*this, *campo, item.articulo.trimmed(), item.deposito,
                                            item.sentido, despacho, partida))
        return;
    // The values go in before the focus moves: an empty dispatch receiving the focus would make
    // eventFilter() propose a pair over the one just chosen.
    m_campos->setValor(QStringLiteral("TXTDespacho"), despacho);
    m_campos->setValor(QStringLiteral("TXTPartida"), partida);
    QWidget *despachoCampo = Control(QStringLiteral("TXTDespacho"));
    // The query may have been opened from the lot, so focus returns to the dispatch first. If the
    // lot is enabled, the step that follows leads to it, and the pair is checked when Enter is
    // pressed there.
    despachoCampo->setFocus(Qt::OtherFocusReason);
    if (AlEnter(despachoCampo) == EfectoEnter::Siguiente)
        RutinasGenerales::PasoSiguienteControl(this);
}

void FRMArtValCarga::consultoSeries()
{
    // The grid is enabled only for articles with "S" in NROSERIE; for the rest there are no
    // serials to look up.
    if (!m_grilla->isEnabled())
        return;
    const CargaVale::Item item = actual();
    const QString respuesta =
        FRMConsVarias::Consulto(this, QStringLiteral("SERIE"), CargaVale::PedidoSeries(item), true);
    // With no current cell the position may be negative, so it is raised to 0 and the serials
    // start at the first cell.
    int fila = qMax(0, m_grilla->FilaActual());
    int columna = qMax(0, m_grilla->ColumnaActual());
    CargaVale::RepartoSeries(m_series, respuesta, fila, columna, item, windowTitle());
    m_grilla->Refresco();
    m_grilla->setCeldaActual(fila, columna);
    m_grilla->setFocus(Qt::OtherFocusReason);
}

bool FRMArtValCarga::eventFilter(QObject *objeto, QEvent *evento)
{
    // An empty dispatch or lot entered, or either double-clicked, is proposed the pair.
    auto *campo = qobject_cast<QLineEdit *>(objeto);
    if (campo != nullptr && campo->isEnabled() &&
        ((evento->type() == QEvent::FocusIn && campo->text().trimmed().isEmpty()) ||
         evento->type() == QEvent::MouseButtonDblClick))
        sugieroDespacho();
    // The event is passed on after the proposal, so the field still handles its own focus and
    // double click.
    return QDialog::eventFilter(objeto, evento);
}

void FRMArtValCarga::Acepto()
{
    // The checks work on a separate proposal, so m_item stays untouched if they fail.
    CargaVale::Item propuesto = actual();
    const CargaVale::Aceptacion a =
        CargaVale::Acepto(propuesto, m_emision, m_opciones, windowTitle());
    if (!a.aceptado) {
        // The name of the field to correct may be empty or match no control; the focus then stays
        // where it is.
        if (QWidget *foco = a.foco.isEmpty() ? nullptr : Control(a.foco))
            RutinasGenerales::DoyFoco(foco);
        return;
    }
    // Stored before accept(), which ends the dialog, so the new values are in place by the time
    // the caller goes on.
    m_item = propuesto;
    accept();
}

void FRMArtValCarga::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    if (m_automatico) {
        // A window can be shown more than once, for instance after being hidden; clearing the flag
        // makes the automatic acceptance run a single time.
        m_automatico = false;
        // The zero timer waits for the event loop, so the dialog is not closed from inside its own
        // show event. If the checks fail, the window stays open for the user to complete the item.
        QTimer::singleShot(0, this, &FRMArtValCarga::Acepto);
    }
}

/*
 * Shows the rows of VALOR within a range of FVTO dates and two lists of letters, and lets the user
 * pick one or, in multiple mode, several. Elijo leaves the request in global variables and the
 * constructor reads them; Aceptar and Cancelar leave the answer in globals again, and Elijo turns
 * it into keys. Some of those globals carry both request and answer, so the order of these steps
 * matters and two such windows must not be open at once. AplicoFiltros builds the query from the
 * filter fields and may run again when the user leaves one.
 */
#include "FRMConsValor.h"

#include "BrowseGrid.h"
#include "ClicDerecho.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "ControlesFondos.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "ListasValores.h"
#include "ModeloGrilla.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesVentanas.h"
#include "RutinasImpresionImportes.h"
#include "Sistema.h"
#include "TablasCombos.h"
#include "TablasFilas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kNombreValores = QStringLiteral("Consulta de Valores");
const QString kFormatoImporteValor = QStringLiteral("###############,##0.00");

} // namespace

FRMConsValor::FRMConsValor(QWidget *padre)
    : QDialog(padre), m_tabla(new BrowseGrid(this)), m_desde(new EditFecha(this)),
      m_hasta(new EditFecha(this)), m_codigo(new QLineEdit(this)),
      m_ayuda(new QLabel(QStringLiteral("Mantenga presionada CTRL para selección múltiple"), this)),
      m_saldoLocal(new QLabel(this)), m_saldoExtr(new QLabel(this)),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    const Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMConsValor"));
    setWindowTitle(kNombreValores);
    setSizeGripEnabled(true);
    m_tabla->setObjectName(QStringLiteral("Table1"));
    m_tabla->setProperty("Tag", QStringLiteral("TABLA"));
    m_desde->setObjectName(QStringLiteral("TXTFechaD"));
    m_hasta->setObjectName(QStringLiteral("TXTFechaH"));
    m_codigo->setObjectName(QStringLiteral("TXTCValor"));
    m_codigo->setMaxLength(2);
    m_ayuda->setObjectName(QStringLiteral("LABEL1"));
    m_saldoLocal->setObjectName(QStringLiteral("LBLSaldo1"));
    m_saldoExtr->setObjectName(QStringLiteral("LBLSaldo2"));
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    m_cancelar->setObjectName(QStringLiteral("CMDCancel"));
    // An auto-default button would take Enter pressed in a filter field as a click and close the
    // dialog.
    m_aceptar->setAutoDefault(false);
    m_cancelar->setAutoDefault(false);
    QFont negrita = font();
    negrita.setBold(true);
    for (QLabel *l : {m_ayuda, m_saldoLocal, m_saldoExtr})
        l->setFont(negrita);

    auto *filtros = new QHBoxLayout;
    for (const auto &[caption, campo] : {std::pair{"&Desde", static_cast<QWidget *>(m_desde)},
                                         std::pair{"&Hasta", static_cast<QWidget *>(m_hasta)},
                                         std::pair{"&Cód.", static_cast<QWidget *>(m_codigo)}}) {
        auto *rotulo = new QLabel(QString::fromUtf8(caption), this);
        rotulo->setBuddy(campo);
        filtros->addWidget(rotulo);
        filtros->addWidget(campo);
    }
    filtros->addStretch();
    auto *pie = new QHBoxLayout;
    pie->addWidget(m_ayuda);
    pie->addStretch();
    pie->addWidget(m_saldoLocal);
    pie->addWidget(m_saldoExtr);
    pie->addWidget(m_aceptar);
    pie->addWidget(m_cancelar);
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(filtros);
    todo->addWidget(m_tabla, 1);
    todo->addLayout(pie);
    resize(900, 460);

    // Caption first, then the column of VALOR. Some captions repeat ("CP", "Casa", "Letra"), so a
    // column is told apart by its DataField.
    const char *const columnas[][2] = {{"Cód.", "CODVALOR"},
                                       {"Suc.", "SUCVALOR"},
                                       {"Número", "NROVALOR"},
                                       {"Ingreso", "FECHA"},
                                       {"Emisión", "FECEMISION"},
                                       {"Vencimiento", "FVTO"},
                                       {"Importe ML", "IMPLOCAL"},
                                       {"Importe ME", "IMPEXTR"},
                                       {"Código", "CODIGO"},
                                       {"Casa", "CASA"},
                                       {"Número", "NUMERO"},
                                       {"Letra", "LETRA"},
                                       {"Renglón", "RNG"},
                                       {"Talón", "TALON"},
                                       {"Banco", "BANCO"},
                                       {"Clearing", "CLEARING"},
                                       {"Cuotas", "CANTCUOTAS"},
                                       {"Autorización", "AUTORIZ"},
                                       {"CP", "COPORIGEN"},
                                       {"Cta. Origen", "CTAORIGEN"},
                                       {"Origen", "ORIGEN"},
                                       {"CP", "COPDESTINO"},
                                       {"Cta. Destino", "CTADESTINO"},
                                       {"Destino", "DESTINO"},
                                       {"FECDEN", "FECDEN"},
                                       {"CDE", "CDE"},
                                       {"Cód.Rech.", "CODRECH"},
                                       {"CDT", "CDT"},
                                       {"Moneda", "MONEDA"},
                                       {"F.Salida", "FECHASAL"},
                                       {"Cód.", "CODIGOSAL"},
                                       {"Casa", "CASASAL"},
                                       {"Nro.Comp.", "NUMEROSAL"},
                                       {"Letra", "LETRASAL"},
                                       {"Rng.", "RNGSAL"},
                                       {"Nro. Tarjeta", "NUMTARJ"}};
    for (const auto &c : columnas) {
        ColumnaGrilla columna{.DataField = QString::fromLatin1(c[1]),
                              .Caption = QString::fromUtf8(c[0])};
        if (columna.DataField == QLatin1String("IMPLOCAL") ||
            columna.DataField == QLatin1String("IMPEXTR")) {
            columna.NumberFormat = kFormatoImporteValor;
            columna.Alignment = Qt::AlignRight;
        }
        m_tabla->AgregoColumna(columna);
    }

    RutinasGenerales::InicializoFormulario(this);
    // The key must be the one done() saves under, or the window would not find its last position.
    RutinasGenerales::LeoPosicionVentana(this, kNombreValores + QLatin1Char('\\'));
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_tabla, kNombreValores);
    // Stays false unless Aceptar sets it: Esc and the window's close button end the dialog without
    // passing through Cancelar.
    Encontrado = false;
    // Read now, because Aceptar reuses these entries for the chosen key. Entry 0 filters CDE,
    // entry 1 filters CDT, and "SV" in entry 2 asks for multiple mode.
    m_estados = ListasValores::Letras(RutinasGenerales::ParametrosTexto[0]);
    m_tipos = ListasValores::Letras(RutinasGenerales::ParametrosTexto[1]);
    m_multiple = RutinasGenerales::ParametrosTexto[2].trimmed() == QLatin1String("SV");
    m_desde->setValor(FechaDesdeParametro);
    m_hasta->setValor(FechaHastaParametro);

    m_estado.grilla = m_tabla;
    m_estado.conexion = ConexionGestionData.get();
    m_estado.nombre = kNombreValores;
    m_estado.orden = m_multiple ? QStringLiteral(" ORDER BY FVTO") : QString();
    m_tabla->Vista()->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabla->Vista()->setSelectionMode(m_multiple ? QAbstractItemView::ExtendedSelection
                                                  : QAbstractItemView::SingleSelection);
    for (QWidget *w : std::initializer_list<QWidget *>{m_ayuda, m_saldoLocal, m_saldoExtr})
        w->setVisible(m_multiple);
    RutinasGrilla::ConectoGrilla(*this, m_estado);

    for (EditFecha *campo : {m_desde, m_hasta}) {
        AlClicDerecho(campo, [this, campo](Qt::KeyboardModifiers) {
            RutinasGenerales::AbroCalendario(this, *campo);
        });
        RutinasGenerales::AlDejarCampo(*campo, [this, campo] {
            // Going to the cancel button also leaves the field; the focus test avoids a query just
            // before the window closes.
            if (RutinasPemrin::DejoFecha(*campo, m_cancelar) && !m_cancelar->hasFocus())
                AplicoFiltros();
        });
    }
    RutinasGenerales::AlDejarCampo(*m_codigo, [this] {
        // Compared with the code of the last query, so that passing through the field without a
        // change does not query again.
        if (!m_cancelar->hasFocus() && m_codigo->text().trimmed() != m_codigoAplicado)
            AplicoFiltros();
    });
    connect(m_tabla->Vista(), &QTableView::doubleClicked, this, [this] {
        // Same rule as Enter in eventFilter: a double click accepts in single mode alone, and not
        // without a current row, whose key is empty.
        if (!m_multiple && !claveDeFila(m_tabla->FilaActual()).codigo.isEmpty())
            Aceptar();
    });
    connect(m_aceptar, &QPushButton::clicked, this, &FRMConsValor::Aceptar);
    connect(m_cancelar, &QPushButton::clicked, this, &FRMConsValor::Cancelar);
    m_tabla->Vista()->installEventFilter(this);

    AplicoFiltros();
    // Aceptar appends to this string, so what an earlier window left must go before the user can
    // choose.
    RespuestaConsulta.clear();
}

FRMConsValor::~FRMConsValor() = default;

// Gives nothing when the user cancels, or accepts without a row in single mode. In multiple mode,
// accepting with no row selected gives an empty list, which the caller must tell apart from a
// cancel.
std::optional<QList<FRMConsValor::Clave>> FRMConsValor::Elijo(QWidget *padre, const Pedido &pedido)
{
    RutinasGenerales::ParametrosTexto[0] = pedido.estados;
    RutinasGenerales::ParametrosTexto[1] = pedido.tipos;
    RutinasGenerales::ParametrosTexto[2] = pedido.multiple ? QStringLiteral("SV") : QString();
    FechaDesdeParametro = pedido.desde;
    FechaHastaParametro = pedido.hasta;
    {
        // The window is gone at the end of the block and its answer outlives it in the globals.
        // Encontrado decides the outcome, not the result of exec.
        FRMConsValor ventana(padre);
        ventana.exec();
    }
    if (!Encontrado)
        return std::nullopt;
    QList<Clave> claves;
    if (!pedido.multiple) {
        claves.append({RutinasGenerales::ParametrosTexto[0].trimmed(),
                       RutinasGenerales::ParametrosTexto[1].trimmed(),
                       RutinasGenerales::ParametrosTexto[2].trimmed()});
        return claves;
    }
    // Keys come packed in 14 characters, 2 + 4 + 8, as Aceptar writes them: 28 characters give two
    // keys, from 0 and from 14. A tail shorter than a key is left out.
    for (qsizetype i = 0; i + 14 <= RespuestaConsulta.size(); i += 14)
        claves.append({RespuestaConsulta.mid(i, 2).trimmed(),
                       RespuestaConsulta.mid(i + 2, 4).trimmed(),
                       RespuestaConsulta.mid(i + 6, 8).trimmed()});
    return claves;
}

void FRMConsValor::AplicoFiltros()
{
    m_estado.select = QStringLiteral("SELECT * FROM VALOR");
    // Both end dates are included. A row without FVTO does not pass BETWEEN and is not shown.
    QString where = QStringLiteral(" WHERE FVTO BETWEEN ") +
                    RutinasBaseDatos::FechaSQL(m_desde->Valor()) + QStringLiteral(" AND ") +
                    RutinasBaseDatos::FechaSQL(m_hasta->Valor());
    // Values are bound by position, so they are added in the order of their conditions: states A
    // and B, type C and code CH give A, B, C, CH.
    QVariantList valores;
    if (!m_estados || !m_tipos) {
        // A list that is not one of letters reaches no statement: nothing is shown.
        where += QStringLiteral(" AND 1 = 0");
    } else {
        where += ListasValores::Condicion(QStringLiteral("CDE"), *m_estados);
        for (const QString &l : *m_estados)
            valores << l;
        where += ListasValores::Condicion(QStringLiteral("CDT"), *m_tipos);
        for (const QString &l : *m_tipos)
            valores << l;
    }
    // Kept even when empty, so that clearing the code counts as a change and queries again.
    m_codigoAplicado = m_codigo->text().trimmed();
    if (!m_codigoAplicado.isEmpty()) {
        where += QStringLiteral(" AND CODVALOR = ?");
        valores << m_codigoAplicado;
    }
    m_estado.where = where;
    m_estado.valoresWhere = valores;
    RutinasGrilla::AbroGrilla(*this, m_estado);
    // Opening the grid may give the view a new model, and with it a new selection model that lacks
    // our connection. The totals are then worked out directly, because a selection lost that way
    // sends no signal.
    conectoSeleccion();
    sumoSeleccion();
}

void FRMConsValor::conectoSeleccion()
{
    // This runs after each query; if the selection model is still the same, UniqueConnection keeps
    // the slot from being connected twice. That works for a member function, not for a lambda.
    if (QItemSelectionModel *s = m_tabla->Vista()->selectionModel())
        connect(s, &QItemSelectionModel::selectionChanged, this, &FRMConsValor::sumoSeleccion,
                Qt::UniqueConnection);
}

FRMConsValor::Clave FRMConsValor::claveDeFila(int fila) const
{
    // A view without a model or an index outside its rows, such as -1, gives an empty key; callers
    // in single mode test codigo for that.
    const ModeloGrilla *m = m_tabla->Modelo();
    if (m == nullptr || fila < 0 || fila >= m->Cantidad())
        return {};
    return {m->Valor(fila, QStringLiteral("CODVALOR")).toString().trimmed(),
            m->Valor(fila, QStringLiteral("SUCVALOR")).toString().trimmed(),
            m->Valor(fila, QStringLiteral("NROVALOR")).toString().trimmed()};
}

void FRMConsValor::sumoSeleccion()
{
    if (!m_multiple)
        return;
    double local = 0;
    double extranjero = 0;
    if (const ModeloGrilla *m = m_tabla->Modelo()) {
        for (int fila : m_tabla->FilasEnOrdenDeSeleccion()) {
            // Rounded after each sum, so that binary fractions do not pile up: with two decimals,
            // 0.1 + 0.2, held as 0.30000000000000004, goes back to 0.3.
            local = RutinasGenerales::RedondeoImportes(
                local + m->Valor(fila, QStringLiteral("IMPLOCAL")).toDouble());
            // Foreign amounts keep 2 decimals whatever the local ones are.
            extranjero = RutinasGenerales::RedondeoDecimales(
                extranjero + m->Valor(fila, QStringLiteral("IMPEXTR")).toDouble(), 2);
        }
    }
    // Reached without a model or a selection too, and then both totals show zero.
    m_saldoLocal->setText(
        RutinasImpresion::FormateoImporte(DatosGenerales.DecimalImporte, local, 18));
    m_saldoExtr->setText(RutinasImpresion::FormateoImporte(2, extranjero, 15));
}

void FRMConsValor::Aceptar()
{
    Encontrado = true;
    if (m_multiple) {
        // The keys are packed in the order the rows were selected, and Elijo returns them in that
        // order.
        for (int fila : m_tabla->FilasEnOrdenDeSeleccion()) {
            const Clave c = claveDeFila(fila);
            // The widths must match those Elijo cuts by: code CH, branch 12 and number 345 take 2,
            // 4 and 8 places, and Elijo trims the padding.
            RespuestaConsulta += RutinasPemrin::CompletoEspacios(c.codigo, 2) +
                                 RutinasPemrin::CompletoEspacios(c.sucursal, 4) +
                                 RutinasPemrin::CompletoEspacios(c.numero, 8);
        }
    } else {
        const Clave c = claveDeFila(m_tabla->FilaActual());
        if (c.codigo.isEmpty()) {
            // The dialog still closes as accepted, but Elijo reports it as a cancel.
            Encontrado = false;
        } else {
            RutinasGenerales::ParametrosTexto[0] = c.codigo;
            RutinasGenerales::ParametrosTexto[1] = c.sucursal;
            RutinasGenerales::ParametrosTexto[2] = c.numero;
        }
    }
    accept();
}

void FRMConsValor::Cancelar()
{
    Encontrado = false;
    // These entries still hold the filters of the request, which could be taken for a chosen key.
    for (int i = 0; i < 3; ++i)
        RutinasGenerales::ParametrosTexto[i].clear();
    reject();
}

void FRMConsValor::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // Put off until the event loop runs again, once the dialog has placed its own first focus; set
    // right here, the focus could move away again.
    QTimer::singleShot(0, this, [this] { RutinasGenerales::DoyFoco(m_tabla->Vista()); });
}

bool FRMConsValor::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_tabla->Vista() && evento->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        // Enter is used up in both modes, even when it accepts nothing, so that neither the view
        // nor the dialog acts on it. Shift+Enter goes on as usual.
        if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) &&
            !(tecla->modifiers() & Qt::ShiftModifier)) {
            if (!m_multiple && !claveDeFila(m_tabla->FilaActual()).codigo.isEmpty())
                Aceptar();
            return true;
        }
        // Recorded without using up the key, which goes on to the view.
        if (tecla->key() == Qt::Key_Control)
            ModoOperacion = QStringLiteral("DESC");
    }
    return QDialog::eventFilter(objeto, evento);
}

// accept and reject both end here, so the position is saved whichever way the user closes the
// dialog.
void FRMConsValor::done(int resultado)
{
    RutinasGenerales::GraboPosicionVentana(this, kNombreValores + QLatin1Char('\\'));
    QDialog::done(resultado);
}

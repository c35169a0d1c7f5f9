/*
 * Lets the user enter how a voucher is paid: cash, bonds, at the counter a credit note, and a grid
 * of cheque or card lines. Changes of amounts, quotes or lines go through Calculo, which reads the
 * boxes into m_cobro, has CobroFacturacion work out the totals and rewrites COMPROBANTE, COBRADO
 * and SALDO. The boxes are read afresh each time, while grid lines enter as signed differences, so
 * a line must be taken out with the same amounts it was put in with. Lines are edited through
 * RenglonCobro, shared with the dialog. Preparo supplies the quotes and currency the amounts are
 * worked out with.
 */
#include "PanelCobro.h"

#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditNumero.h"
#include "FRMCobranzaMostrador.h"
#include "GrillaArreglo.h"
#include "MenuABM.h"
#include "RestriccionesUsuarios.h"
#include "RutinasDorselCredito.h"
#include "RutinasDorselListas.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGrillaArreglo.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablaDeCampos.h"
#include "TablasBusquedas.h"
#include "TablasCombos.h"

#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>

#include <QFontMetrics>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// The grid's settings and its context menu both go by this name, so the two uses must stay equal.
const QString kGrillaCobro = QStringLiteral("Facturacion Medios de Pago");
// The captions in the constructor and the texts in muestroLineas are two arrays of this size in
// the same order; a new column has to go into both at the same place.
constexpr int kColumnasCobro = 11;

// Grid amounts have two decimals whatever the currency, unlike the totals, which follow
// m_cobro.Decimales().
QString importeCobro(double valor)
{
    return RutinasGenerales::FormateoNumero(valor, 2);
}

} // namespace

// Builds the fields from a table of descriptions, then fetches the controls by name, sets up the
// grid and connects the events. The connections come last, when the controls their handlers use
// exist.
PanelCobro::PanelCobro(RenglonesDeCobro &renglones, Uso uso, QWidget *padre)
    : QWidget(padre), m_renglones(renglones), m_uso(uso), m_lineas(kRenglonesCobro, kColumnasCobro),
      m_grilla(new GrillaArreglo)
{
    setObjectName(QStringLiteral("PanelCobro"));
    m_grilla->setObjectName(QStringLiteral("TBLCobro"));
    using Campos::Tipo;
    const auto campo = [](const char *nombre, const char *etiqueta, Tipo tipo,
                          bool alLado = false) {
        // Labels are read as UTF-8 because some carry accents, as in "Crédito"; the control names
        // are plain ASCII.
        return Campos::Campo{.nombre = QString::fromLatin1(nombre),
                             .etiqueta = QString::fromUtf8(etiqueta),
                             .tipo = tipo,
                             .mascara = tipo == Tipo::Moneda || tipo == Tipo::Numero
                                            ? QStringLiteral("###########0.00")
                                            : QString(),
                             .modos = Campos::kSiempre,
                             .alLado = alLado};
    };
    const bool mostrador = uso == Uso::Mostrador;
    std::vector<Campos::Campo> c{
        campo("TXTEfectivoML", "Efectivo &Local", Tipo::Moneda),
        campo("TXTEfectivoME", "Efectivo &Extranjera", Tipo::Moneda, true)};
    // Outside the counter this field does not exist and m_importeNC stays null, which is why the
    // code that goes through the amount boxes tests for null.
    if (mostrador)
        c.push_back(campo("TXTImporteNC", "&Nota de Crédito", Tipo::Moneda, true));
    for (Campos::Campo k :
         {campo("TXTBonoNac", "&Bonos", Tipo::Numero), campo("COMMoneda1", "", Tipo::Combo, true),
          campo("TXTBonoProv", "B&onos", Tipo::Numero), campo("COMMoneda2", "", Tipo::Combo, true),
          campo("COMCodigoRC", "&Código Recibo", Tipo::Combo)})
        c.push_back(std::move(k));
    Campos::Campo grilla = campo("TBLCobro", "", Tipo::Propio);
    // Hands over the grid made in the initialiser list instead of creating another, so m_grilla
    // and the control in the layout are the same object.
    grilla.crear = [this] { return static_cast<QWidget *>(m_grilla); };
    grilla.celdas = 4;
    c.push_back(grilla);
    c.push_back(campo("TXTCompro", "COMPROBANTE", Tipo::Texto));
    c.push_back(campo("TXTCobrado", "COBRADO", Tipo::Texto, true));
    c.push_back(campo("TXTSaldo", "SALDO", Tipo::Texto, true));
    m_campos = std::make_unique<Campos::Tabla>(this, std::move(c));
    const Campos::Tabla &t = *m_campos;
    // The names must match those given to campo above letter for letter, since the lookup goes by
    // text.
    m_efectivoML = t.Control<EditNumero>(QStringLiteral("TXTEfectivoML"));
    m_efectivoME = t.Control<EditNumero>(QStringLiteral("TXTEfectivoME"));
    m_importeNC = t.Control<EditNumero>(QStringLiteral("TXTImporteNC"));
    m_bonoNac = t.Control<EditNumero>(QStringLiteral("TXTBonoNac"));
    m_bonoProv = t.Control<EditNumero>(QStringLiteral("TXTBonoProv"));
    m_moneda1 = t.Control<ComboMultiColumna>(QStringLiteral("COMMoneda1"));
    m_moneda2 = t.Control<ComboMultiColumna>(QStringLiteral("COMMoneda2"));
    m_codigo = t.Control<ComboMultiColumna>(QStringLiteral("COMCodigoRC"));
    m_compro = t.Control<QLineEdit>(QStringLiteral("TXTCompro"));
    m_cobrado = t.Control<QLineEdit>(QStringLiteral("TXTCobrado"));
    m_saldo = t.Control<QLineEdit>(QStringLiteral("TXTSaldo"));
    // The totals are results, written by Calculo: they can't be typed in and the Tab key passes
    // them by.
    for (QLineEdit *total : {m_compro, m_cobrado, m_saldo}) {
        total->setReadOnly(true);
        total->setAlignment(Qt::AlignRight);
        total->setFocusPolicy(Qt::NoFocus);
        // Wide enough for a change of the invoice's size.
        total->setMinimumWidth(
            total->fontMetrics().horizontalAdvance(QStringLiteral("-9.999.999,99")) + 12);
    }
    auto *disposicion = new QVBoxLayout(this);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addLayout(t.Disposicion());

    const char *const titulos[kColumnasCobro] = {
        "Código",      "Descripción",  "Número",           "Talón/Cupón",
        "Cuotas",      "Nro.Tarjeta",  "Autorización",     "Banco",
        "Vencimiento", "Moneda Local", "Moneda Extranjera"};
    // Each column as wide as its caption asks (twips), none narrower than the grid's own.
    const QFontMetrics medidas = m_grilla->fontMetrics();
    for (const char *titulo : titulos) {
        const QString caption = QString::fromUtf8(titulo);
        // The caption's width in pixels plus 10 of margin, times 15 twips per pixel: a caption of
        // 90 pixels gives (90 + 10) * 15 = 1500, while one of 60 gives 1050 and is raised to 1200.
        m_grilla->AgregoColumna(
            {.Caption = caption,
             .Width = std::max(1200, (medidas.horizontalAdvance(caption) + 10) * 15),
             .Locked = true});
    }
    m_grilla->setSoloLectura(true);
    m_grilla->Enlazo(&m_lineas);
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_grilla, kGrillaCobro);
    m_efectivoML->setFmtDecDigits(DatosGenerales.DecimalImporte);
    if (m_importeNC != nullptr)
        m_importeNC->setFmtDecDigits(DatosGenerales.DecimalImporte);
    // Bonds have their own number of decimals, not that of the general settings.
    m_bonoNac->setFmtDecDigits(CobroFacturacion::kDecimalesBonos);
    m_bonoProv->setFmtDecDigits(CobroFacturacion::kDecimalesBonos);
    RutinasDorsel::CargoComboTablas(*m_codigo, QStringLiteral("12"), 2, 15, QStringLiteral("RC"));
    // Must follow the load of the combo, as it takes items out of the list just filled.
    RutinasDorsel::QuitoItemsRestringidos(*m_codigo, QStringLiteral("C"), 2);

    // The currency combos are still empty here; Preparo fills them, and these handlers may already
    // run while it does.
    connect(m_moneda1, &QComboBox::currentIndexChanged, this, [this] { cambioMoneda(1); });
    connect(m_moneda2, &QComboBox::currentIndexChanged, this, [this] { cambioMoneda(2); });
    for (EditNumero *importe : {m_efectivoML, m_efectivoME, m_importeNC, m_bonoNac, m_bonoProv}) {
        if (importe == nullptr)
            continue;
        // The totals follow when the field is left, not at each key. The event filter installed
        // next serves the double click that proposes an amount.
        RutinasGenerales::AlDejarCampo(*importe, [this] { Calculo(0, 0, 1); });
        importe->installEventFilter(this);
        AlClicDerecho(importe, [](Qt::KeyboardModifiers) { RutinasGenerales::AbroCalculadora(); });
    }
    m_grilla->Vista()->installEventFilter(this);
    connect(m_grilla->Vista(), &QTableView::doubleClicked, this, &PanelCobro::Edito);
    RutinasGrilla::ConectoMenuGrilla(*this, *m_grilla, kGrillaCobro, [this] {
        const int fila = filaActual();
        // With no current row `fila` is -1 and the test stops before indexing, so the menu then
        // offers what it offers on an empty row.
        const bool conLinea = fila >= 0 && !m_renglones[std::size_t(fila)].Vacio();
        const QString opcion = MenuABM::Muestro(QCursor::pos(), conLinea, [conLinea](QMenu &m) {
            const QList<QAction *> items = m.actions();
            // On an empty row the first item alone is shown; on a row with a line the second and
            // third are; later items stay hidden in both cases.
            for (qsizetype i = 0; i < items.size(); ++i)
                items[i]->setVisible(i == 0 ? !conLinea : (i == 1 || i == 2) && conLinea);
        });
        if (opcion == QLatin1String("N"))
            Nuevo();
        else if (opcion == QLatin1String("E"))
            Elimino();
        else if (opcion == QLatin1String("M"))
            Edito();
    });
    // How editoFila asks for a line: true means accepted. The data does not pass through the call
    // but through RenglonCobro, filled before it and read after it.
    m_dialogoRenglon = [](QWidget *ventana) {
        FRMCobranzaMostrador dialogo(ventana);
        return dialogo.exec() == QDialog::Accepted;
    };
}

// Leaving an amount box runs Calculo, which reaches the SALDO label through m_campos; during the
// deletion of the children that table would already be gone.
PanelCobro::~PanelCobro()
{
    // The focus leaves its field while the fields' table and rules still stand, not while the
    // children are being deleted.
    if (QWidget *foco = focusWidget())
        foco->clearFocus();
}

QLabel *PanelCobro::LBLSaldo() const
{
    return m_campos->Etiqueta(QStringLiteral("TXTSaldo"));
}

// The emission date is stored before the combos are loaded, because a change of their index runs
// cambioMoneda, which looks up the quote for that date.
void PanelCobro::Preparo(double cotizacion, const QString &moneda, const QString &sucursal,
                         const QDate &emision)
{
    m_cobro.cotizacion = cotizacion;
    // Anything but "E" counts as local currency, an empty text included.
    m_cobro.moneda =
        moneda.trimmed() == QLatin1String("E") ? QStringLiteral("E") : QStringLiteral("L");
    m_sucursal = sucursal.trimmed();
    m_emision = emision;
    const QString fecha = m_emision.toString(QStringLiteral("yyyyMMdd"));
    RutinasDorsel::CargoComboMonedas(*m_moneda1, fecha, m_cobro.cotizacion, 1);
    RutinasDorsel::CopioCombo(*m_moneda1, *m_moneda2);
    // Called outright because the index signal comes only when the index changes: the same
    // currency with another date or quote would otherwise keep its old figure.
    cambioMoneda(1);
    cambioMoneda(2);
}

void PanelCobro::setTotal(double total)
{
    m_cobro.total = total;
    Calculo(0, 0, 1);
}

// Empties lines, boxes and total, but keeps the quotes, currency, branch and date set by Preparo.
void PanelCobro::Limpio()
{
    m_renglones = {};
    m_ultima = -1;
    // Lines enter the sum as differences, so it has to be zeroed by hand together with the rows;
    // Calculo would not do it.
    m_cobro.lineas = 0;
    m_cobro.total = 0;
    for (EditNumero *importe : {m_efectivoML, m_efectivoME, m_importeNC, m_bonoNac, m_bonoProv})
        if (importe != nullptr)
            importe->setValor(0);
    muestroLineas();
    Calculo(0, 0, 1);
    // Calculo has just written figures in the three totals; these two are blanked after it, and
    // SALDO keeps its figure.
    m_compro->clear();
    m_cobrado->clear();
}

// Works on the amount last taken by tomoCampos, so a figure still being typed does not count until
// the next Calculo. BonoProvLocal does the same with the second bond and its quote.
double PanelCobro::BonoNacLocal() const
{
    return CobroFacturacion::BonoEnLocal(m_cobro.bonoNac, m_cobro.cotizacion1, m_cobro.cotizacion);
}

double PanelCobro::BonoProvLocal() const
{
    return CobroFacturacion::BonoEnLocal(m_cobro.bonoProv, m_cobro.cotizacion2, m_cobro.cotizacion);
}

void PanelCobro::cambioMoneda(int cual)
{
    ComboMultiColumna *combo = cual == 1 ? m_moneda1 : m_moneda2;
    double primera = 0;
    double segunda = 0;
    QString funcion;
    // With no currency chosen the quote becomes 0 rather than staying that of the former choice.
    // Of the values looked up, only the first quote is used.
    if (!combo->Valor().isEmpty())
        RutinasSarvel::BuscoCotizacionMoneda(combo->Valor(),
                                             m_emision.toString(QStringLiteral("yyyyMMdd")),
                                             primera, segunda, funcion);
    (cual == 1 ? m_cobro.cotizacion1 : m_cobro.cotizacion2) = primera;
    Calculo(0, 0, 1);
}

void PanelCobro::tomoCampos()
{
    m_cobro.efectivoML = m_efectivoML->Valor();
    m_cobro.efectivoME = m_efectivoME->Valor();
    // Without the credit note box its amount is 0, so the calculation is the same for both uses of
    // the panel.
    m_cobro.importeNC = m_importeNC != nullptr ? m_importeNC->Valor() : 0;
    m_cobro.bonoNac = m_bonoNac->Valor();
    m_cobro.bonoProv = m_bonoProv->Valor();
}

// `local` and `extranjero` are the amounts of one grid line, put in with `signo` 1 and taken out
// with -1. Changing a line from 500 to 700 takes two calls, (500, ..., -1) and (700, ..., 1), a
// net 200 more. Calculo(0, 0, 1) leaves the lines alone and just brings the totals up to date with
// the boxes.
void PanelCobro::Calculo(double local, double extranjero, int signo)
{
    tomoCampos();
    m_totales = CobroFacturacion::Calculo(m_cobro, local, extranjero, signo);
    // Written as the amount boxes beside them write theirs: thousands marks and the voucher
    // currency's decimals.
    const qint16 d = m_cobro.Decimales();
    // With 2 decimals the pattern is "##########,##0.00"; with 0 the point is left out as well,
    // giving "##########,##0".
    const QString patron = QStringLiteral("##########,##0") +
                           (d > 0 ? QLatin1Char('.') + QString(d, QLatin1Char('0')) : QString());
    m_compro->setText(RutinasGenerales::FormateoPatron(m_cobro.total, patron));
    m_cobrado->setText(RutinasGenerales::FormateoPatron(m_totales.cobrado, patron));
    m_saldo->setText(RutinasGenerales::FormateoPatron(m_totales.saldo, patron));
    QLabel *rotulo = LBLSaldo();
    QPalette saldo = m_saldo->palette();
    QPalette deRotulo = rotulo->palette();
    // Both branches set caption and colours, since the result can go from change to balance and
    // back with each calculation.
    if (m_totales.Vuelto()) {
        rotulo->setText(QStringLiteral("VUELTO"));
        deRotulo.setColor(QPalette::WindowText, Qt::red);
        saldo.setColor(QPalette::Base, QColor(255, 0, 0));
        saldo.setColor(QPalette::Text, QColor(255, 255, 128));
    } else {
        rotulo->setText(QStringLiteral("SALDO"));
        deRotulo.setColor(QPalette::WindowText, Qt::black);
        // Starts again from the style's palette, which drops the red base and the yellow text
        // together.
        saldo = m_saldo->style()->standardPalette();
    }
    rotulo->setPalette(deRotulo);
    m_saldo->setPalette(saldo);
}

void PanelCobro::propongo(EditNumero *campo, CobroFacturacion::Campo cual)
{
    // Taken first so that the proposal reckons with what the other boxes hold now, even if no
    // calculation has run since.
    tomoCampos();
    campo->setValor(CobroFacturacion::Propuesto(m_cobro, cual));
    Calculo(0, 0, 1);
}

// Gives -1 for no row or one beyond the lines, so callers may index m_renglones after testing for
// a negative alone.
int PanelCobro::filaActual() const
{
    const int fila = m_grilla->FilaActual();
    return fila >= 0 && fila < kRenglonesCobro ? fila : -1;
}

// Copies all the rows, empty ones too, so that the text of a deleted line disappears from the
// grid. Empty rows show blank amounts instead of "0.00".
void PanelCobro::muestroLineas()
{
    for (int f = 0; f < kRenglonesCobro; ++f) {
        const RenglonDeCobro &r = m_renglones[std::size_t(f)];
        const QString textos[kColumnasCobro] = {r.codigo,
                                                r.nombre,
                                                r.numero,
                                                r.talon,
                                                r.clearing,
                                                r.tarjeta,
                                                r.autorizacion,
                                                r.banco,
                                                r.vencimiento,
                                                r.Vacio() ? QString() : importeCobro(r.local),
                                                r.Vacio() ? QString() : importeCobro(r.extranjero)};
        for (int c = 0; c < kColumnasCobro; ++c)
            m_lineas(f, c) = textos[c];
    }
    m_grilla->Refresco();
}

void PanelCobro::Edito()
{
    const int fila = filaActual();
    if (fila < 0)
        return;
    // On an empty row this enters a new line in that very row, whereas Nuevo takes the row
    // FilaNueva picks.
    editoFila(fila, m_renglones[std::size_t(fila)].Vacio());
}

void PanelCobro::Nuevo()
{
    // A line deleted before leaves its row for the next one; the nine rows are all there is.
    const std::optional<int> fila = CobroFacturacion::FilaNueva(m_renglones);
    if (!fila) {
        Dialogos::MsgBox(QStringLiteral("No se pueden ingresar más de 9 cheques o tarjetas."),
                         Dialogos::Icono::Informacion, window()->windowTitle());
        return;
    }
    editoFila(*fila, true);
}

// Asks for one line and stores it in `fila`. An existing line is first taken out of the totals,
// then put back as it was if the dialog is given up, or with its new amounts if accepted. A new
// line has nothing to take out, so giving it up needs no calculation.
void PanelCobro::editoFila(int fila, bool nueva)
{
    RenglonDeCobro &guardado = m_renglones[std::size_t(fila)];
    const RenglonDeCobro original = guardado;
    if (nueva) {
        // Brings m_totales up to date before RenglonNuevo builds the line from it.
        Calculo(0, 0, 1);
        RenglonCobro = CobroFacturacion::RenglonNuevo(m_cobro, m_totales, m_sucursal);
    } else {
        RenglonCobro = guardado;
        // The stored line may date from before the last Preparo; it is edited with the quote and
        // branch in force now.
        RenglonCobro.cotizacion = m_cobro.cotizacion;
        RenglonCobro.sucursal = m_sucursal;
        Calculo(guardado.local, guardado.extranjero, -1);
    }
    // The same cheque or coupon twice in one voucher is refused before it is written: the line
    // is asked again as typed, and given up it leaves the row as it was.
    for (;;) {
        if (!m_dialogoRenglon(this)) {
            guardado = original;
            if (!nueva)
                Calculo(guardado.local, guardado.extranjero, 1);
            break;
        }
        // Written into the row before the check because Duplicado compares the row `fila` with the
        // others inside m_renglones.
        guardado = RenglonCobro;
        if (!CobroFacturacion::Duplicado(m_renglones, fila)) {
            // Never goes down here: editing row 2 when the last used is 5 leaves 5.
            m_ultima = std::max(m_ultima, fila);
            Calculo(guardado.local, guardado.extranjero, 1);
            break;
        }
        // The row goes back to what it was, but RenglonCobro keeps what was typed, so the next
        // turn of the loop opens the dialog with it.
        guardado = original;
        Dialogos::MsgBox(m_uso == Uso::Mostrador ? QStringLiteral("Cheque o Trajeta Duplicado")
                                                 : QStringLiteral("Cheque o Trajeta Duplicado."),
                         Dialogos::Icono::Critico, window()->windowTitle());
    }
    muestroLineas();
    m_grilla->setFilaActual(fila);
    RutinasGenerales::DoyFoco(m_grilla->Vista());
}

void PanelCobro::Elimino()
{
    const int fila = filaActual();
    if (fila < 0 || m_renglones[std::size_t(fila)].Vacio())
        return;
    if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea eliminar el item ?"),
                         Dialogos::Icono::Pregunta, window()->windowTitle(),
                         Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return;
    // Empties the row and keeps the old line in one step, as its amounts are still needed to take
    // it out of the totals. The rows below don't move up.
    const RenglonDeCobro quitado = std::exchange(m_renglones[std::size_t(fila)], {});
    Calculo(quitado.local, quitado.extranjero, -1);
    muestroLineas();
    RutinasGenerales::DoyFoco(m_grilla->Vista());
}

// Answers true for what it handles, so that the grid or the box does not act on the same key or
// double click as well; the rest goes on to QWidget.
bool PanelCobro::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_grilla->Vista() && evento->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(evento)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Edito();
            return true;
        case Qt::Key_Insert:
            Nuevo();
            return true;
        case Qt::Key_Delete:
            Elimino();
            return true;
        default:
            break;
        }
    }
    if (evento->type() == QEvent::MouseButtonDblClick) {
        const std::pair<EditNumero *, CobroFacturacion::Campo> importes[] = {
            {m_efectivoML, CobroFacturacion::Campo::EfectivoML},
            {m_efectivoME, CobroFacturacion::Campo::EfectivoME},
            {m_importeNC, CobroFacturacion::Campo::ImporteNC},
            {m_bonoNac, CobroFacturacion::Campo::BonoNac},
            {m_bonoProv, CobroFacturacion::Campo::BonoProv}};
        // The double click fills the box with the amount proposed for that means of payment,
        // replacing what was typed.
        for (const auto &[importe, cual] : importes)
            if (importe != nullptr && objeto == importe) {
                propongo(importe, cual);
                return true;
            }
    }
    return QWidget::eventFilter(objeto, evento);
}

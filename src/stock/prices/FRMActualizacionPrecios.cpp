/*
 * Gathers the limits and the rule of a bulk price update and drives it in one of two modes. Acepto
 * turns the controls into Parametros and passes them, with the callbacks from avisos, to
 * AP::Automatica, or to AP::Manual, which hands its pages to muestroPagina. A page waits in a
 * nested event loop; while m_espera points at it, Acepto and Cancelo answer the page instead of
 * starting or cancelling a run. Otherwise m_enProceso marks a run under way and m_cancelacion
 * carries the request to stop it. ajustoControles keeps the dependent controls in step with the
 * chosen list, form and customer.
 */
#include "FRMActualizacionPrecios.h"

#include "ComboMultiColumna.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "GrillaArreglo.h"
#include "ListaOpciones.h"
#include "NumerosYParametros.h"
#include "RangoDeCodigos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesTeclado.h"
#include "RutinasGrillaArreglo.h"
#include "RutinasSarvelStock.h"
#include "Sistema.h"
#include "TablasCombos.h"
#include "Ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace AP = ActualizacionPrecios;

namespace {

// The letter before the semicolon is the item's value, the code that AP takes in lista and base.
// These four are offered in both combos.
const char *const kCamposArticulo[] = {"A;Pr.Ult.Cpra. M.L.", "B;Pr.Ult.Cpra. M.E.",
                                       "C;Precio Reposición", "D;Precio Standard"};
// Added to the base combo alone: a price can be computed from these costs, but they cannot be
// chosen as the price to update.
const char *const kCostos[] = {"E;PPP M.L.", "F;PPP M.E.", "G;FOB M.E."};

// With two controls the frame has a from row and a to row; with one, a single row without a label.
// It is returned without a parent, and the layout that receives it gives it one.
QGroupBox *marco(const QString &titulo, QWidget *desde, QWidget *hasta = nullptr)
{
    auto *m = new QGroupBox(titulo);
    auto *f = new QFormLayout(m);
    if (hasta) {
        f->addRow(QStringLiteral("&Desde"), desde);
        f->addRow(QStringLiteral("&Hasta"), hasta);
    } else {
        f->addRow(desde);
    }
    return m;
}

// The form of the option's index: "M" margin, "P" percentage, "I" fixed amount.
QChar formaDe(int indice)
{
    // The order matches the items added to OPTForma: 0 gives "M", 1 "P", 2 "I". The bound keeps
    // at() within the text, so an index of -1, nothing chosen, gives "M".
    return QStringLiteral("MPI").at(qBound(0, indice, 2));
}

// Under the workstation's marks, as the page reads its figures back once accepted.
QString precioEnTexto(double v)
{
    // The larger count of decimals serves both currencies in one column: with 2 and 4 every price
    // shows 4. Fewer would lose digits, as muestroPagina takes the new prices back from this text.
    return RutinasGenerales::FormateoNumero(
        v, qint16(qMax(DatosGenerales.DecimalPrecios, DatosGenerales.DecimalPreciosME)));
}

} // namespace

FRMActualizacionPrecios::FRMActualizacionPrecios(QWidget *padre)
    : QDialog(padre), m_parametros(new QWidget), m_revision(new QWidget),
      COMDesdeMarca(new ComboMultiColumna), COMHastaMarca(new ComboMultiColumna),
      COMDesdeOrigen(new ComboMultiColumna), COMHastaOrigen(new ComboMultiColumna),
      TXTCodigosListas(new QLineEdit), COMLista(new ComboMultiColumna),
      COMBaseCalculo(new ComboMultiColumna), OPTForma(new ListaOpciones),
      TXTPorcentaje(new QLineEdit),
      CHKGenerarlistas(new QCheckBox(QStringLiteral("&Generar lista para todos los artículos"))),
      OPTProceso(new ListaOpciones), LBLArticulo(new QLabel), LBLDescripcion(new QLabel),
      TBLPrecios(new GrillaArreglo), CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar"))),
      CMDSegunArchivo(new QPushButton(QStringLiteral("Según Archivo Excel")))
{
    Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMActualizacionPrecios"));
    setWindowTitle(QStringLiteral("Actualización de Precios"));
    // Boxes 0 and 1 are the article range, 2 and 3 the supplier range and 4 the customer.
    // eventFilter, ajustoControles and parametros rely on these positions.
    for (int n = 0; n < 5; ++n) {
        TXTCampo[n] = new QLineEdit;
        TXTCampo[n]->setObjectName(QStringLiteral("TXTCampo%1").arg(n));
        TXTCampo[n]->installEventFilter(this);
        TXTCampo[n]->setMaxLength(n < 2 ? 20 : 7);
    }
    const auto nombre = [](QObject *o, const char *n) { o->setObjectName(QString::fromLatin1(n)); };
    nombre(COMDesdeMarca, "COMDesdeMarca");
    nombre(COMHastaMarca, "COMHastaMarca");
    nombre(COMDesdeOrigen, "COMDesdeOrigen");
    nombre(COMHastaOrigen, "COMHastaOrigen");
    nombre(TXTCodigosListas, "TXTCodigosListas");
    nombre(COMLista, "COMLista");
    nombre(COMBaseCalculo, "COMBaseCalculo");
    nombre(OPTForma, "OPTForma");
    nombre(TXTPorcentaje, "TXTPorcentaje");
    nombre(CHKGenerarlistas, "CHKGenerarlistas");
    nombre(OPTProceso, "OPTProceso");
    nombre(TBLPrecios, "TBLPrecios");
    nombre(CMDAceptar, "CMDAceptar");
    nombre(CMDCancelar, "CMDCancelar");
    nombre(CMDSegunArchivo, "CMDSegunArchivo");
    for (QPushButton *b : {CMDAceptar, CMDCancelar, CMDSegunArchivo})
        b->setAutoDefault(false);

    RutinasDorsel::CargoComboTablas(*COMDesdeMarca, QStringLiteral("40"), 3, 20, {});
    RutinasDorsel::CargoComboTablas(*COMHastaMarca, QStringLiteral("40"), 3, 20, {});
    RutinasDorsel::CargoComboTablas(*COMDesdeOrigen, QStringLiteral("10"), 2, 20, {});
    RutinasDorsel::CargoComboTablas(*COMHastaOrigen, QStringLiteral("10"), 2, 20, {});
    // The upper combos start on their last item, so that an untouched pair spans its whole list
    // and parametros sets no limit for it.
    COMHastaMarca->setListIndex(COMHastaMarca->ListCount() - 1);
    COMHastaOrigen->setListIndex(COMHastaOrigen->ListCount() - 1);
    for (ComboMultiColumna *c : {COMLista, COMBaseCalculo}) {
        RutinasDorsel::CargoComboTablas(*c, QStringLiteral("20"), 2, 15, {});
        for (const char *item : kCamposArticulo)
            c->AddItem(QString::fromUtf8(item));
    }
    for (const char *item : kCostos)
        COMBaseCalculo->AddItem(QString::fromUtf8(item));
    COMLista->setListIndex(0);
    COMBaseCalculo->setListIndex(0);
    // The order of these items is the one formaDe translates; moving one here without moving its
    // letter there would run another form.
    for (const char *t : {"Margen", "Porcentaje", "Importe Fijo"})
        OPTForma->AddItem(QString::fromLatin1(t));
    OPTForma->setListIndex(1);
    // Acepto tests for index 0 to choose the automatic run; any other index is the manual one.
    for (const char *t : {"Automático", "Manual"})
        OPTProceso->AddItem(QString::fromUtf8(t));
    OPTProceso->setListIndex(0);

    auto *rejilla = new QGridLayout(m_parametros);
    rejilla->addWidget(marco(QStringLiteral("Número de Artículo"), TXTCampo[0], TXTCampo[1]), 0, 0);
    rejilla->addWidget(marco(QStringLiteral("Proveedor"), TXTCampo[2], TXTCampo[3]), 0, 1);
    rejilla->addWidget(marco(QStringLiteral("Marca"), COMDesdeMarca, COMHastaMarca), 1, 0);
    rejilla->addWidget(marco(QStringLiteral("Origen"), COMDesdeOrigen, COMHastaOrigen), 1, 1);
    rejilla->addWidget(marco(QStringLiteral("&Códigos de Listas"), TXTCodigosListas), 2, 0);
    rejilla->addWidget(marco(QStringLiteral("&Lista a Actualizar"), COMLista), 2, 1);
    rejilla->addWidget(marco(QStringLiteral("&Base de Cálculo"), COMBaseCalculo), 3, 0);
    rejilla->addWidget(marco(QStringLiteral("Forma Actualización"), OPTForma), 3, 1);
    rejilla->addWidget(marco(QStringLiteral("&Porcentaje/Importe"), TXTPorcentaje), 4, 0);
    rejilla->addWidget(marco(QStringLiteral("&Cliente"), TXTCampo[4]), 4, 1);
    rejilla->addWidget(CHKGenerarlistas, 5, 0);
    rejilla->addWidget(marco(QStringLiteral("Tipo de Proceso"), OPTProceso), 5, 1);

    const char *const titulos[] = {"Articulo",        "Descripción",       "", "", "Actualización",
                                   "Precio Anterior", "Precio Actualizado"};
    // The column numbers are those muestroPagina fills. Widths follow from the number: 3600 for
    // column 1, 1800 for 5 and 6, 300 for the one-letter columns 2 and 3, and 1400 for 0 and 4.
    for (int n = 0; n < 7; ++n) {
        ColumnaGrilla c;
        c.DataField = QString::number(n);
        c.Caption = QString::fromUtf8(titulos[n]);
        // Column 6, the new price, is the one column open to the user and the one muestroPagina
        // reads back.
        c.Locked = n != 6;
        // The price columns as wide as their captions.
        c.Width = n == 1 ? 3600 : n >= 5 ? 1800 : n < 2 || n > 3 ? 1400 : 300;
        if (n >= 5) {
            c.Alignment = Qt::AlignRight;
            // The prices are numbers: a typed one is taken as typed under the marks in force.
            c.NumberFormat = DatosGenerales.FormatoPreciosMayor;
        }
        TBLPrecios->AgregoColumna(c);
    }
    // The grid shows m_precios itself, so a page is changed by filling the array and then calling
    // Refresco.
    TBLPrecios->Enlazo(&m_precios);
    RutinasGrilla::FiltroNumericoEnCeldas(*TBLPrecios);
    ConfiguracionGrilla::CargoConfiguracionGrilla(*TBLPrecios,
                                                  QStringLiteral("ACTUALIZACION PRECIOS"));
    RutinasGrilla::ConectoMenuGrilla(*this, *TBLPrecios, QStringLiteral("ACTUALIZACION PRECIOS"));
    (new QVBoxLayout(m_revision))->addWidget(TBLPrecios);
    // The parameters and the page take turns in the same place; Acepto swaps them for a manual
    // run.
    m_revision->hide();

    auto *proceso = new QGroupBox(QStringLiteral("En Proceso"));
    auto *lineas = new QFormLayout(proceso);
    lineas->addRow(QStringLiteral("Artículo"), LBLArticulo);
    lineas->addRow(QStringLiteral("Descripción"), LBLDescripcion);
    auto *botones = new QHBoxLayout;
    botones->addWidget(CMDSegunArchivo);
    botones->addStretch();
    botones->addWidget(CMDAceptar);
    botones->addWidget(CMDCancelar);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_parametros);
    todo->addWidget(m_revision);
    todo->addWidget(proceso);
    todo->addLayout(botones);

    RutinasGenerales::InicializoFormulario(this);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMActualizacionPrecios::Acepto);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMActualizacionPrecios::Cancelo);
    connect(CMDSegunArchivo, &QPushButton::clicked, this, [this] {
        Ventanas::AbroDialogo(this, QStringLiteral("FRMActualizacionAutomaticaPrecios"));
    });
    // The list, the form and the customer are the three inputs ajustoControles looks at, so a
    // change in any of them calls it.
    connect(COMLista, &QComboBox::currentIndexChanged, this,
            &FRMActualizacionPrecios::ajustoControles);
    connect(OPTForma, &ListaOpciones::Cambio, this, &FRMActualizacionPrecios::ajustoControles);
    connect(TXTCampo[4], &QLineEdit::textChanged, this, &FRMActualizacionPrecios::ajustoControles);
    for (int n : {0, 1, 2, 3, 4})
        ConsultaGeneralAlClicDerecho(this, TXTCampo[n],
                                     n < 2   ? QStringLiteral("A")
                                     : n < 4 ? QStringLiteral("P")
                                             : QStringLiteral("C"));
    RutinasGenerales::CalculadoraConClicDerecho({TXTPorcentaje});
    // The starting choices were made before the signals were connected, so the enabled states and
    // the validator are set by this call.
    ajustoControles();
}

FRMActualizacionPrecios::~FRMActualizacionPrecios() = default;

// Puts the dependent controls in order from the top down: the list decides whether a customer may
// be given, the customer whether lists may be generated, and the form what the value box takes.
void FRMActualizacionPrecios::ajustoControles()
{
    const bool lista = !AP::EsCampoArticulo(COMLista->Valor());
    // An article field has no customer. Clearing a filled box emits textChanged and enters this
    // method again; the inner call finds the box empty, so it goes no deeper.
    if (!lista)
        TXTCampo[4]->clear();
    TXTCampo[4]->setEnabled(lista);
    const bool cliente = !TXTCampo[4]->text().trimmed().isEmpty();
    if (!cliente)
        CHKGenerarlistas->setChecked(false);
    CHKGenerarlistas->setEnabled(cliente);
    const int forma = OPTForma->ListIndex();
    // The margin comes from each article, so that form needs no typed value.
    TXTPorcentaje->setEnabled(forma != 0);
    // What the box takes: letters and extra digits are refused as they are typed.
    const QRegularExpression patron =
        AP::PatronValor(formaDe(forma), DatosGenerales.DecimalPrecios);
    // The validator is a child of the box, so it is found and reused; creating one per call would
    // pile them up until the window closes.
    if (auto *v = TXTPorcentaje->findChild<QRegularExpressionValidator *>())
        v->setRegularExpression(patron);
    else
        TXTPorcentaje->setValidator(new QRegularExpressionValidator(patron, TXTPorcentaje));
    // A validator does not touch text already in the box. After a change from amount to
    // percentage, "1500" has more than 3 integer digits and is cleared, so a value typed for one
    // form does not pass unnoticed to the other.
    if (!TXTPorcentaje->hasAcceptableInput())
        TXTPorcentaje->clear();
}

bool FRMActualizacionPrecios::eventFilter(QObject *objeto, QEvent *evento)
{
    // A double click on an upper limit copies the lower one, for a range of a single code, and
    // moves on. Returning true keeps the box from also selecting a word.
    for (int hasta : {1, 3})
        if (objeto == TXTCampo[hasta] && evento->type() == QEvent::MouseButtonDblClick) {
            TXTCampo[hasta]->setText(TXTCampo[hasta - 1]->text());
            RutinasGenerales::PasoSiguienteControl(this);
            return true;
        }
    // By the time FocusOut arrives, focusWidget() already names the control that gains the focus,
    // so a user on the way to Cancelar is not held up by completing the code. The event still goes
    // on to the base class.
    if (evento->type() == QEvent::FocusOut && QApplication::focusWidget() != CMDCancelar)
        for (int n = 0; n < 5; ++n)
            if (objeto == TXTCampo[n] && !TXTCampo[n]->text().trimmed().isEmpty())
                RutinasSarvel::CompletoCodigoNiveles(*TXTCampo[n], n < 2   ? QStringLiteral("A")
                                                                   : n < 4 ? QStringLiteral("P")
                                                                           : QStringLiteral("C"));
    return QDialog::eventFilter(objeto, evento);
}

// The default handling of Escape would reject the dialog even with a page or a run under way;
// Cancelo picks the right answer for each state.
void FRMActualizacionPrecios::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Escape) {
        Cancelo();
        return;
    }
    QDialog::keyPressEvent(evento);
}

// While a run is under way the window must stay, as Acepto is on the stack and the callbacks write
// to its labels. Closing then counts as Cancelar: it refuses the waiting page or asks the run to
// stop.
void FRMActualizacionPrecios::closeEvent(QCloseEvent *evento)
{
    if (m_enProceso) {
        Cancelo();
        evento->ignore();
        return;
    }
    QDialog::closeEvent(evento);
}

// Takes a copy of the controls at the start of a run, so what happens to them later does not alter
// it.
AP::Parametros FRMActualizacionPrecios::parametros() const
{
    AP::Parametros p;
    p.articuloDesde = TXTCampo[0]->text().trimmed();
    p.articuloHasta = RutinasSarvel::HastaArticulo(TXTCampo[1]->text());
    p.proveedorDesde = TXTCampo[2]->text().trimmed();
    // The 7 is also the maximum length given to the supplier boxes in the constructor; the two go
    // together.
    p.proveedorHasta = RutinasSarvel::HastaConZetas(TXTCampo[3]->text(), 7);
    // A pair of combos left on its whole list bounds nothing: the articles with no brand or no
    // origin are reached too, which no choice of the combos could name.
    const auto rango = [](const ComboMultiColumna &desde, const ComboMultiColumna &hasta,
                          QString &de, QString &a) {
        // An index of 0 or -1 counts as the start of the list. With 10 brands, 0 and 9 set no
        // limit, while 0 and 5 set both, the first item's code included. An empty combo has -1 for
        // both its index and its last item, so it sets none either.
        if (desde.ListIndex() <= 0 && hasta.ListIndex() == hasta.ListCount() - 1)
            return;
        de = desde.Valor();
        a = hasta.Valor();
    };
    rango(*COMDesdeMarca, *COMHastaMarca, p.marcaDesde, p.marcaHasta);
    rango(*COMDesdeOrigen, *COMHastaOrigen, p.origenDesde, p.origenHasta);
    p.codigosListas = TXTCodigosListas->text();
    p.lista = COMLista->Valor();
    p.base = COMBaseCalculo->Valor();
    p.forma = formaDe(OPTForma->ListIndex());
    // A box that gives no value counts as 0, and the run goes ahead with it.
    p.valor =
        AP::LeoValor(TXTPorcentaje->text(), p.forma, DatosGenerales.DecimalPrecios).value_or(0);
    p.cliente = TXTCampo[4]->text().trimmed();
    p.generar = CHKGenerarlistas->isChecked();
    p.fecha = QDate::currentDate();
    return p;
}

// Builds the callbacks for both modes. The text passed in ends the confirmation question, because
// cancelling undoes the whole automatic run but leaves the accepted manual pages in place. It is
// captured by value, so the callback keeps its own copy.
AP::Avisos FRMActualizacionPrecios::avisos(const QString &descartan)
{
    AP::Avisos a;
    a.progreso = [this](const QString &articulo, const QString &descripcion) {
        LBLArticulo->setText(articulo);
        LBLDescripcion->setText(descripcion);
    };
    // Events are let through first, so that a press of Cancelar during the run can reach Cancelo
    // and set the flag returned here.
    a.cancelacionPedida = [this] {
        Sistema::DejoProcesarEventos();
        return m_cancelacion;
    };
    a.confirmoCancelacion = [this, descartan] {
        if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea cancelar el proceso ?.\n\n"
                                            "Si cancela el proceso ") +
                                 descartan,
                             Dialogos::Icono::Pregunta, windowTitle(), Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) == Dialogos::Respuesta::Si)
            return true;
        // The user chose to go on, so the request is withdrawn; left set, it would bring the
        // question back at the next check.
        m_cancelacion = false;
        return false;
    };
    return a;
}

// Shows one page, waits for the answer and writes the page if accepted. False ends the run, true
// asks for the next page. The array has kFilasPorPagina rows, so filas must not hold more.
bool FRMActualizacionPrecios::muestroPagina(std::vector<AP::Fila> &filas, const AP::Parametros &p)
{
    // Going through zero rows drops the previous page's cells: a last page of 5 articles leaves
    // the other 14 rows blank.
    m_precios.Redimensiono(0, 7);
    m_precios.Redimensiono(AP::kFilasPorPagina, 7);
    for (int n = 0; n < static_cast<int>(filas.size()); ++n) {
        const AP::Fila &f = filas[static_cast<std::size_t>(n)];
        m_precios(n, 0) = f.articulo;
        m_precios(n, 1) = f.descripcion;
        m_precios(n, 2) = f.moneda;
        m_precios(n, 3) = f.incluyeImp;
        m_precios(n, 4) = f.actualizacion;
        m_precios(n, 5) = precioEnTexto(f.anterior);
        m_precios(n, 6) = precioEnTexto(f.nuevo);
    }
    TBLPrecios->Refresco();
    TBLPrecios->setFocus();
    // AP::Manual is waiting for this method's answer, so the loop keeps the window alive until
    // Acepto or Cancelo calls quit.
    QEventLoop espera;
    m_espera = &espera;
    // Starts as refused, so the page is written only if Acepto ended the wait.
    m_aceptada = false;
    espera.exec();
    // The loop is local: the pointer must be cleared before it goes out of scope, and a null one
    // tells both buttons that no page is waiting.
    m_espera = nullptr;
    if (!m_aceptada)
        return false;
    // Each new price is taken from its cell, corrected or not, so it carries the decimals shown.
    // The values read with the page stay as they were, since GrabarPagina compares them with the
    // current price.
    for (int n = 0; n < static_cast<int>(filas.size()); ++n)
        filas[static_cast<std::size_t>(n)].nuevo =
            RutinasGenerales::ConviertoNumero(m_precios(n, 6));
    QStringList cambiadas;
    // A failed page loses its own changes only. The user is told and the method still returns
    // true, so the run goes on to the next page.
    if (!AP::GrabarPagina(p, filas, cambiadas))
        Dialogos::MsgBox(QStringLiteral("Proceso Interrumpido, las actualizaciones de esta "
                                        "pantalla no fueron realizadas"),
                         Dialogos::Icono::Exclamacion, windowTitle());
    else if (!cambiadas.isEmpty())
        Dialogos::MsgBox(QStringLiteral("Otro puesto modificó el precio de %1 mientras revisaba "
                                        "esta pantalla; esos precios no fueron actualizados.")
                             .arg(cambiadas.join(QStringLiteral(", "))),
                         Dialogos::Icono::Exclamacion, windowTitle());
    return true;
}

void FRMActualizacionPrecios::Acepto()
{
    // Comes first because the same button accepts a page: without this test, accepting would begin
    // another run inside the current one.
    if (m_espera) {
        m_aceptada = true;
        m_espera->quit();
        return;
    }
    const AP::Parametros p = parametros();
    m_cancelacion = false;
    m_enProceso = true;
    // The workbook load would write inside the run's transaction, undone with a cancelled run.
    CMDSegunArchivo->setEnabled(false);
    LBLArticulo->clear();
    LBLDescripcion->clear();
    if (OPTProceso->ListIndex() == 0) {
        // Events are processed during the run, so the parameters and Aceptar are locked until it
        // ends; Cancelar stays available.
        m_parametros->setEnabled(false);
        CMDAceptar->setEnabled(false);
        bool ok = false;
        {
            // The block ends the hourglass before the result message is shown.
            Sistema::RelojDeArena reloj;
            ok = AP::Automatica(p, avisos(QStringLiteral("todas las actualizaciones se "
                                                         "descartarán.")));
        }
        Dialogos::MsgBox(ok ? QStringLiteral("Proceso Terminado")
                            : QStringLiteral("Proceso Interrumpido"),
                         Dialogos::Icono::Exclamacion, windowTitle());
        m_parametros->setEnabled(true);
        CMDAceptar->setEnabled(true);
    } else {
        // Aceptar stays enabled here, under another caption, since it is what accepts each page.
        m_parametros->hide();
        m_revision->show();
        CMDAceptar->setText(QStringLiteral("&Aceptar Precios"));
        // The page callback holds p by reference, which is sound because Manual returns before
        // Acepto does.
        AP::Manual(
            p, [this, &p](std::vector<AP::Fila> &filas) { return muestroPagina(filas, p); },
            avisos(QStringLiteral("las actualizaciones realizadas no se descartarán.")));
        // Empties the grid so that the last page is not still there when the next manual run shows
        // it.
        m_precios.Redimensiono(0, 7);
        TBLPrecios->Refresco();
        m_revision->hide();
        m_parametros->show();
        CMDAceptar->setText(QStringLiteral("&Aceptar"));
    }
    // Cleared once the run has returned, in either mode; from here on Cancelar closes the window
    // again.
    m_enProceso = false;
    m_cancelacion = false;
    CMDSegunArchivo->setEnabled(true);
}

// Acts by state: a waiting page is refused, which ends the run without the confirmation question;
// a run between checks gets a request; with neither, the window closes. The page is tested first
// because m_enProceso is also set while it waits.
void FRMActualizacionPrecios::Cancelo()
{
    if (m_espera) {
        m_aceptada = false;
        m_espera->quit();
        return;
    }
    if (m_enProceso)
        m_cancelacion = true;
    else
        reject();
}

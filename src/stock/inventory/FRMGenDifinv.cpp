/*
 * Compares inventory counts with the stock, as a listing, as adjustment vouchers or as both. The
 * constructor fills the combos and links the check boxes, so that the fields of each output are
 * enabled along with it. Acepto gathers everything into a Pedido, checks it, opens the listing
 * output when needed and runs DiferenciasInventario::ProcesoDiferencias through m_corrida. During
 * the run Label9 shows the state, and ProgressBar1 the advance when nothing is listed.
 */
#include "FRMGenDifinv.h"

#include "Botonera.h"
#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "DiferenciasInventario.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "FRMSalida.h"
#include "ListaDeSeleccion.h"
#include "ParametrosConsulta.h"
#include "RangoDeCodigos.h"
#include "RegistroListado.h"
#include "RestriccionesUsuarios.h"
#include "RutinasDorselListas.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasImpresionListado.h"
#include "TablasCombos.h"

#include <QCheckBox>
#include <QFont>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

// The base gets an empty panel name because the table below names the panel together with the
// other controls. m_rango is declared last and takes TXTCampo, already built, and the cancel
// button of the base.
FRMGenDifinv::FRMGenDifinv(QWidget *padre)
    : VentanaCorrida(padre, QStringLiteral("FRMGenDifinv"), DiferenciasInventario::kTitulo,
                     QString()),
      LSTDepositos(new ListaDeSeleccion), TXTCampo{new EditTexto, new EditTexto},
      TXTDesdeFecha(new EditFecha), TXTHastaFecha(new EditFecha),
      CHKListar(new QCheckBox(QStringLiteral("&Listar"))), COMValorizacion(new ComboMultiColumna),
      COMOrden(new ComboMultiColumna),
      CHKGenera(new QCheckBox(QStringLiteral("&Generar Diferencias"))), Frame1(new QGroupBox),
      CHKFecha(new QCheckBox(QStringLiteral("&Fecha Toma Inventario"))), TXTFechaMov(new EditFecha),
      COMSucursal(new ComboMultiColumna), COMCodigo{new ComboMultiColumna, new ComboMultiColumna},
      Label9(new QLabel), ProgressBar1(new QProgressBar),
      m_rango(*this, *TXTCampo[0], *TXTCampo[1], *m_cancelar)
{
    const std::pair<QWidget *, const char *> nombres[] = {{m_panel, "Panel"},
                                                          {LSTDepositos, "LSTDepositos"},
                                                          {TXTCampo[0], "TXTCampo0"},
                                                          {TXTCampo[1], "TXTCampo1"},
                                                          {TXTDesdeFecha, "TXTDesdeFecha"},
                                                          {TXTHastaFecha, "TXTHastaFecha"},
                                                          {CHKListar, "CHKListar"},
                                                          {COMValorizacion, "COMValorizacion"},
                                                          {COMOrden, "COMOrden"},
                                                          {CHKGenera, "CHKGenera"},
                                                          {Frame1, "Frame1"},
                                                          {CHKFecha, "CHKFecha"},
                                                          {TXTFechaMov, "TXTFechaMov"},
                                                          {COMSucursal, "COMSucursal"},
                                                          {COMCodigo[0], "COMCodigo0"},
                                                          {COMCodigo[1], "COMCodigo1"},
                                                          {Label9, "Label9"},
                                                          {ProgressBar1, "ProgressBar1"},
                                                          {m_aceptar, "CMDAceptar"},
                                                          {m_cancelar, "CMDCancelar"}};
    for (const auto &[control, nombre] : nombres)
        control->setObjectName(QString::fromLatin1(nombre));
    LSTDepositos->setSelectionMode(QAbstractItemView::MultiSelection);

    auto *depositos = new QGroupBox(QStringLiteral("&Depósitos"));
    (new QVBoxLayout(depositos))->addWidget(LSTDepositos);
    QGroupBox *articulos =
        MarcoDesdeHasta(QStringLiteral("Número de Artículo"), TXTCampo[0], TXTCampo[1]);
    QGroupBox *fechas =
        MarcoDesdeHasta(QStringLiteral("Fecha Toma Inventario"), TXTDesdeFecha, TXTHastaFecha);
    auto *opciones = new QGroupBox(QStringLiteral("Opciones"));
    auto *filasOpciones = new QFormLayout(opciones);
    filasOpciones->addRow(CHKListar);
    filasOpciones->addRow(QStringLiteral("&Valorización"), COMValorizacion);
    filasOpciones->addRow(QStringLiteral("&Ordenado"), COMOrden);
    filasOpciones->addRow(CHKGenera);
    // The fields that only matter for the vouchers hang from Frame1, so enabling or disabling the
    // frame acts on them as a group.
    auto *filasGenera = new QFormLayout(Frame1);
    filasGenera->addRow(CHKFecha, TXTFechaMov);
    filasGenera->addRow(QStringLiteral("&Sucursal"), COMSucursal);
    filasGenera->addRow(QStringLiteral("Ajuste &Entrada"), COMCodigo[0]);
    filasGenera->addRow(QStringLiteral("Ajuste &Salida"), COMCodigo[1]);
    filasOpciones->addRow(Frame1);
    auto *datos = new QVBoxLayout(m_panel);
    datos->setContentsMargins(0, 0, 0, 0);
    for (QWidget *w : {static_cast<QWidget *>(depositos), static_cast<QWidget *>(articulos),
                       static_cast<QWidget *>(fechas), static_cast<QWidget *>(opciones)})
        datos->addWidget(w);
    QFont negrita = Label9->font();
    negrita.setBold(true);
    negrita.setItalic(true);
    Label9->setFont(negrita);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_panel);
    todo->addWidget(Label9);
    todo->addWidget(ProgressBar1);
    todo->addLayout(Botonera(m_aceptar, m_cancelar));
    ProgressBar1->setRange(0, 100);
    // Acepto shows the bar only for runs without a listing, and hides it again when they end.
    ProgressBar1->hide();
    RutinasGenerales::InicializoFormulario(this);

    // Both combos read the same table; the last argument alone tells the entry codes (AIE) from
    // the exit ones (AIS).
    RutinasDorsel::CargoComboTablas(*COMCodigo[0], QStringLiteral("12"), 2, 15,
                                    QStringLiteral("AIE"));
    RutinasDorsel::CargoComboTablas(*COMCodigo[1], QStringLiteral("12"), 2, 15,
                                    QStringLiteral("AIS"));
    // The count dates start from the Ingreso pair of the stock period, while the voucher date
    // starts from today.
    TXTDesdeFecha->setValor(DatosGenerales.PeriodoStock.IngresoDesde);
    TXTHastaFecha->setValor(DatosGenerales.PeriodoStock.IngresoHasta);
    TXTFechaMov->setValor(QDate::currentDate());
    RutinasSarvel::CargoListaDepositos(*LSTDepositos, {}, true);
    // A deposit the user may not use is neither compared nor adjusted.
    RutinasDorsel::QuitoItemsRestringidos(*LSTDepositos, QStringLiteral("D"), 2);
    // Each entry is a text and a code split at the semicolon, as in "PPP M.Local;B".
    COMValorizacion->ConfiguroColumnas(QStringLiteral(";"), 1, false, 0);
    // The texts are converted from UTF-8 because of the accent in "Reposición"; a Latin-1
    // conversion would spoil it.
    for (const char *v :
         {"Sin Valorizar;A", "PPP M.Local;B", "PPP M.Extranjera;C", "Ultima Compra M.Local;D",
          "Ultima Compra M.Extranjera;E", "Precio de Reposición;F", "Precio Standard;G"})
        COMValorizacion->AddItem(QString::fromUtf8(v));
    // Runs after the seven fixed entries are in.
    RutinasSarvel::CargoComboListas(*COMValorizacion);
    COMValorizacion->setListIndex(0);
    COMOrden->ConfiguroColumnas(QStringLiteral(";"), 1, false, 0);
    COMOrden->AddItem(QStringLiteral("Deposito;1"));
    COMOrden->AddItem(QStringLiteral("Fecha;2"));
    COMOrden->setListIndex(0);
    RutinasDorsel::CargoComboTablas(*COMSucursal, QStringLiteral("26"), 4, 20,
                                    QStringLiteral("NFE"));
    // Done before the user's branch is set, so that setValor works on the branches already
    // filtered.
    RutinasDorsel::QuitoItemsRestringidos(*COMSucursal, QStringLiteral("S"), 4);
    COMSucursal->setValor(DatosGenerales.Sucursal);
    // A child disabled on its own stays so when its parent is enabled. Unless IngresaSucursal is
    // "S", the branch is therefore fixed even after Frame1 opens.
    COMSucursal->setEnabled(DatosGenerales.IngresaSucursal == QLatin1String("S"));
    // Called by hand because CHKGenera starts unticked and sends no signal. It disables Frame1 and
    // ticks CHKListar, so the window opens ready to list.
    generaCambiado(false);
    // CHKListar has just been ticked, but its connection is made further down, so the valuation
    // combo is matched to it here.
    COMValorizacion->setEnabled(CHKListar->isChecked());

    // These links work in a chain: ticking CHKGenera unticks CHKListar through generaCambiado, and
    // that in turn disables COMValorizacion.
    connect(CHKGenera, &QCheckBox::toggled, this, &FRMGenDifinv::generaCambiado);
    connect(CHKListar, &QCheckBox::toggled, COMValorizacion, &QWidget::setEnabled);
    // The link is inverted: ticking the box locks the typed date, and clearing it lets the user
    // change it. Acepto passes both the box and the date on.
    connect(CHKFecha, &QCheckBox::toggled, TXTFechaMov,
            [this](bool tomada) { TXTFechaMov->setEnabled(!tomada); });
    connect(m_aceptar, &QPushButton::clicked, this, &FRMGenDifinv::Acepto);
    AlClicDerecho(LSTDepositos, [this](Qt::KeyboardModifiers) {
        RutinasDorsel::AlternoSeleccionLista(*LSTDepositos);
    });
    // A double click puts the stock period's bounds back in the count dates, today in the
    // adjustments' date.
    RutinasGenerales::PreparoFecha(*this, *TXTDesdeFecha, m_cancelar, Dialogos::Icono::Exclamacion,
                                   [] { return DatosGenerales.PeriodoStock.IngresoDesde; });
    // The bound is read from DatosGenerales at the time of the call, so it follows a change of
    // period made while the window is open.
    RutinasGenerales::PreparoFecha(*this, *TXTHastaFecha, m_cancelar, Dialogos::Icono::Exclamacion,
                                   [] { return DatosGenerales.PeriodoStock.IngresoHasta; });
    RutinasGenerales::PreparoFecha(*this, *TXTFechaMov, m_cancelar, Dialogos::Icono::Exclamacion);
}

// m_rango has first refusal on each event; what it does not take goes on to QDialog.
bool FRMGenDifinv::eventFilter(QObject *objeto, QEvent *evento)
{
    return m_rango.Evento(objeto, evento) || QDialog::eventFilter(objeto, evento);
}

// Nothing runs the other way: changing CHKListar leaves CHKGenera as it was, which is what lets
// the user tick the listing again afterwards and get both outputs.
void FRMGenDifinv::generaCambiado(bool generar)
{
    Frame1->setEnabled(generar);
    // Generating clears the listing and clearing it lists; ticking both by hand does both.
    CHKListar->setChecked(!generar);
}

// Every check comes before the output is opened and the run starts. A failed one returns with the
// form as it was, ready to be corrected.
void FRMGenDifinv::Acepto()
{
    DiferenciasInventario::Pedido p;
    // Only the first two characters of each selected row are kept, as its deposit code.
    for (int i = 0; i < LSTDepositos->ListCount(); ++i)
        if (LSTDepositos->Selected(i))
            p.depositos << LSTDepositos->List(i).left(2);
    if (p.depositos.isEmpty()) {
        LSTDepositos->setFocus();
        return;
    }
    p.generar = CHKGenera->isChecked();
    // Branch and both adjustment codes are required only to generate. A negative index means
    // nothing is chosen, and the first such combo gets the focus; a plain listing skips this
    // check.
    if (p.generar) {
        for (ComboMultiColumna *c : {COMSucursal, COMCodigo[0], COMCodigo[1]})
            if (c->ListIndex() < 0) {
                c->setFocus();
                return;
            }
    }
    // The fields are copied whether enabled or not; p.listar and p.generar tell the run which
    // outputs were asked for.
    p.desdeArticulo = TXTCampo[0]->text();
    p.hastaArticulo = TXTCampo[1]->text();
    p.desdeFecha = TXTDesdeFecha->Valor();
    p.hastaFecha = TXTHastaFecha->Valor();
    p.orden = COMOrden->Valor();
    p.listar = CHKListar->isChecked();
    p.valorizacion = COMValorizacion->Valor();
    p.fechaToma = CHKFecha->isChecked();
    p.fechaMovimiento = TXTFechaMov->Valor();
    p.sucursal = COMSucursal->Valor();
    p.codigoEntrada = COMCodigo[0]->Valor();
    p.codigoSalida = COMCodigo[1]->Valor();
    if (!RutinasGenerales::FechasValidas(*this, {TXTDesdeFecha, TXTHastaFecha}))
        return;
    // Lives outside the lambda because the run works on it through a pointer, which is null when
    // there is no listing.
    RegistroListado r;
    if (p.listar && !CorridaListado::AbroSalida(*this, r))
        return;
    ProgressBar1->setValue(0);
    // With a listing, even one that also generates, the bar stays hidden and Label9 alone reports
    // the advance.
    ProgressBar1->setVisible(!p.listar);
    // p and r are held by reference, so Corro has to be done with the lambda before this method
    // returns.
    m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        DiferenciasInventario::ProcesoDiferencias(
            p, p.listar ? &r : nullptr,
            {[this](const QString &estado) { Label9->setText(estado); },
             [this](int hecho, int total) {
                 RutinasDorsel::AvanzoProgreso(*ProgressBar1, total, hecho);
             },
             cancelacionPedida});
    });
    // Leaves the window as it was before the run, ready for another one.
    Label9->clear();
    ProgressBar1->hide();
}

/*
 * Gathers ten fund listings in one window and turns its fields into a request for the one chosen.
 * The chosen row gives a kind through Tipo(), which decides the fields Habilito enables, the
 * checks Controlo makes and the printing routine Aceptar calls. Controlo fills the request or
 * refuses it; then the output is asked for, and m_corrida runs the listing, with a progress bar
 * fed by the request's own callback. The lookups answer through shared globals such as
 * RespuestaConsulta, Encontrado and ParametrosTexto, so an answer has to be read before another
 * lookup replaces it.
 */
#include "FRMListFondos.h"

#include "Bloqueos.h"
#include "CamposValores.h"
#include "CargaDatosGenerales.h"
#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "ConsultaCuentasFondos.h"
#include "ConsultasFondos.h"
#include "ControlesFondos.h"
#include "CorridaEnLote.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "ListaOpciones.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasImpresionListado.h"
#include "RutinasPemrinFondos.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"
#include "TablasFilas.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace {

// The kinds this window lists: each item's code and text.
const std::pair<int, const char *> kListados[] = {
    {1, "Listado por Fecha"},
    {2, "Mayor de Cuentas"},
    {3, "Listado de Saldos y Cheques"},
    {4, "Balance de Sumas y Saldos"},
    {5, "Listado por Cód.Comprobante"},
    {6, "Asiento Contable"},
    {7, "Reportes"},
    {8, "Cheques"},
    {9, "Ordenes de Pago/Recibos"},
    {0, " Estado de Flujo de Efectivo"},
};

// The object name goes through Latin-1 and has to stay plain ASCII; the caption and the hint are
// read as UTF-8 because they carry accents.
QCheckBox *Marca(const char *nombre, const char *texto, const char *pista)
{
    auto *c = new QCheckBox(QString::fromUtf8(texto));
    c->setObjectName(QLatin1String(nombre));
    c->setToolTip(QString::fromUtf8(pista));
    return c;
}

// Two columns show by default; COMOrden is cut back to one in the constructor.
ComboMultiColumna *Combo(const char *nombre)
{
    auto *c = new ComboMultiColumna;
    c->setObjectName(QLatin1String(nombre));
    c->setColumnasVisibles(2);
    return c;
}

} // namespace

FRMListFondos::FRMListFondos(QWidget *padre)
    : VentanaListado(padre, QStringLiteral("FRMListFondos"),
                     QStringLiteral("Listados de Movimientos")),
      OPTListado(new ListaOpciones), TXTFechaD(new EditFecha), TXTFechaH(new EditFecha),
      TXTCtaD(
          RutinasGenerales::CampoTexto("TXTCtaD", 12, "Con Click de la derecha Consulta Cuentas")),
      TXTCtaH(
          RutinasGenerales::CampoTexto("TXTCtaH", 12, "Con Doble Click repite la Cuenta Desde")),
      CMDSelMul(new QPushButton(QStringLiteral("...."))),
      OPTNivel(RutinasGenerales::ListaDeOpciones("OPTNivel", {"1", "2"})),
      TXTTipo(RutinasGenerales::CampoTexto("TXTTipo", 1)), COMTabla(Combo("COMTabla")),
      COMOrden(Combo("COMOrden")), COMCodD(Combo("COMCodD")), COMCodH(Combo("COMCodH")),
      TXTCasaD(RutinasGenerales::CampoTexto("TXTCasaD", 4,
                                            "Con Click de la derecha Consulta Movimientos")),
      TXTOPD(RutinasGenerales::CampoTexto("TXTOPD", 8,
                                          "Con Click de la derecha Consulta Movimientos")),
      TXTCasaH(
          RutinasGenerales::CampoTexto("TXTCasaH", 4, "Con Doble Click repite la Sucursal Desde")),
      TXTOPH(RutinasGenerales::CampoTexto("TXTOPH", 8, "Con Doble Click repite el Número Desde")),
      TXTCodCH(RutinasGenerales::CampoTexto(
          "TXTCodCH", 2, "Cód. Comprobante que se desea tomar para la impresión de los Cheques")),
      CHKBalanceo(Marca("CHKBalanceo", "Sin &Balanceo",
                        "Si está marcado, sólo lista los que no balancean")),
      CHKCbioH(Marca("CHKCbioH", "Cambio de &Hoja",
                     "Si está marcado, cambia de hoja por cambio de Cuenta")),
      CHKTotMes(Marca("CHKTotMes", "&Total por Cbio.Mes",
                      "Si está marcado, lista totales por cambio de mes")),
      CHKConSal(Marca("CHKConSal", "&Imprimir Saldo",
                      "Si está marcado, lista el saldo por renglón, en lugar del Concepto")),
      CHKDetalle(Marca("CHKDetalle", "D&etalle", "Agrega al resumen un detalle de movimientos")),
      CHKSinMov(Marca("CHKSinMov", "Si&n Mov.", "Imprime el Detalle pero sin movimientos")),
      CHKForm(Marca("CHKForm", "&Formulario",
                    "Si está marcado, indica que se desea la impresión del Formulario")),
      CHKCopias(Marca("CHKCopias", "&2 Copias", "Si está marcado, indica que se desean 2 copias")),
      OPTOPRC(RutinasGenerales::ListaDeOpciones("OPTOPRC", {"O.Pago", "Recibo"})),
      COMModelo(Combo("COMModelo")), TXTChCom(RutinasGenerales::CampoTexto("TXTChCom", 2)),
      CHKRenum(new QCheckBox(QStringLiteral("&Renumera?"))),
      TXTTalon(RutinasGenerales::CampoTexto("TXTTalon", 8)), COMReporte(Combo("COMReporte")),
      OPTImpGra(RutinasGenerales::ListaDeOpciones("OPTImpGra", {"Imprime", "Graba", "Ambos"})),
      OPTValPor(RutinasGenerales::ListaDeOpciones("OPTValPor", {"Valores", "Porcent.", "Ambos"})),
      OPTMoneda(RutinasGenerales::ListaDeOpciones("OPTMoneda", {"Local", "Extranjera"})),
      PGBImportando(new QProgressBar)
{
    OPTListado->setObjectName(QStringLiteral("OPTListado"));
    // The rows and m_codigos are filled in the same pass, so a row's index is also the position of
    // its code. Tipo() relies on this: the last row, index 9, finds code "0". Adding rows to the
    // list anywhere else would break the match.
    for (const auto &[codigo, texto] : kListados) {
        OPTListado->AddItem(QString::fromUtf8(texto));
        m_codigos << QString::number(codigo);
    }
    OPTListado->setListIndex(0);
    TXTFechaD->setObjectName(QStringLiteral("TXTFechaD"));
    TXTFechaH->setObjectName(QStringLiteral("TXTFechaH"));
    TXTFechaD->setToolTip(QStringLiteral("Con Doble Click coloca la Fecha Período Desde"));
    TXTFechaH->setToolTip(QStringLiteral("Con Doble Click coloca la Fecha Período Hasta"));
    CMDSelMul->setObjectName(QStringLiteral("CMDSelMul"));
    CMDSelMul->setAutoDefault(false);
    PGBImportando->setObjectName(QStringLiteral("PGBImportando"));
    PGBImportando->hide();
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    m_cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    m_cancelar->setProperty("Tag", QStringLiteral("EXIT"));

    const auto rotulado = [](const char *texto, QWidget *control) {
        return RutinasGenerales::Rotulo(QString::fromUtf8(texto), control);
    };
    auto *fecha =
        Campos::MarcoEnFila(QStringLiteral("Fecha"), {rotulado("&Desde", TXTFechaD), TXTFechaD,
                                                      rotulado("&Hasta", TXTFechaH), TXTFechaH});
    FRACuenta = Campos::MarcoEnFila(
        QStringLiteral("Número de Cuenta"),
        {rotulado("&Desde", TXTCtaD), TXTCtaD, rotulado("&Hasta", TXTCtaH), TXTCtaH, CMDSelMul});
    FRACuentas =
        Campos::MarcoEnFila(QStringLiteral("Cuentas"), {rotulado("&Tipo Cta", TXTTipo), TXTTipo,
                                                        rotulado("&Sel.Ctas", COMTabla), COMTabla});
    FRACodigo =
        Campos::MarcoEnFila(QString::fromUtf8("Código"), {rotulado("&Desde", COMCodD), COMCodD,
                                                          rotulado("&Hasta", COMCodH), COMCodH});
    FRAComprobantes = Campos::MarcoEnFila(QStringLiteral("Comprobantes"),
                                          {rotulado("&Desde", TXTCasaD), TXTCasaD, TXTOPD,
                                           rotulado("&Hasta", TXTCasaH), TXTCasaH, TXTOPH});
    auto *enPanel = new QGridLayout(m_panel);
    enPanel->addWidget(Campos::MarcoEnFila(QStringLiteral("&Listados"), {OPTListado}), 0, 0, 4, 1);
    enPanel->addWidget(fecha, 0, 1, 1, 2);
    enPanel->addWidget(FRACuenta, 1, 1, 1, 2);
    enPanel->addWidget(FRACuentas, 2, 1);
    enPanel->addWidget(Campos::MarcoEnFila(QStringLiteral("O&rden"), {COMOrden}), 2, 2);
    enPanel->addWidget(FRACodigo, 3, 1);
    enPanel->addWidget(FRAComprobantes, 3, 2);
    enPanel->addWidget(Campos::MarcoEnFila(QStringLiteral("Ni&vel"), {OPTNivel}), 4, 0);
    enPanel->addWidget(Campos::MarcoEnFila(QStringLiteral("&Moneda"), {OPTMoneda}), 4, 1);
    auto *marcas = new QGridLayout;
    int n = 0;
    for (QCheckBox *c : {CHKBalanceo, CHKCbioH, CHKTotMes, CHKConSal, CHKDetalle, CHKSinMov}) {
        // The six marks fall in two rows of three: CHKDetalle is the fifth, n = 4, so it lands in
        // row 1, column 1.
        marcas->addWidget(c, n / 3, n % 3);
        ++n;
    }
    enPanel->addLayout(marcas, 4, 2);
    CHKRenum->setObjectName(QStringLiteral("CHKRenum"));
    enPanel->addWidget(
        Campos::MarcoEnFila(QString::fromUtf8("Cód.Cheque"), {TXTCodCH, CHKForm, CHKCopias}), 5, 1);
    enPanel->addWidget(Campos::MarcoEnFila(QStringLiteral("&OP/RC"), {OPTOPRC}), 5, 0);
    FRACheques = Campos::MarcoEnFila(QStringLiteral("Cheques"),
                                     {rotulado("&Modelo", COMModelo), COMModelo,
                                      rotulado("&Nro.Comienzo", TXTChCom), TXTChCom, CHKRenum,
                                      rotulado("&Nro.Inic.", TXTTalon), TXTTalon});
    enPanel->addWidget(FRACheques, 5, 2);
    // The report's caption stands by its combo; the option frames take the rest of the row.
    QWidget *rotuloReporte = rotulado("R&eporte", COMReporte);
    rotuloReporte->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    FRAReportes =
        Campos::MarcoEnFila(QStringLiteral("Reportes"),
                            {rotuloReporte, COMReporte,
                             Campos::MarcoEnFila(QStringLiteral("Imprime/&Graba"), {OPTImpGra}),
                             Campos::MarcoEnFila(QStringLiteral("&Valores/Porc."), {OPTValPor})});
    enPanel->addWidget(FRAReportes, 6, 0, 1, 3);
    enPanel->addWidget(PGBImportando, 7, 0, 1, 3);

    RutinasGenerales::InicializoFormulario(this);
    RutinasSarvel::CargoDatosGenerales();
    RutinasDorsel::CargoComboTablas(*COMCodD, QStringLiteral("12"), 2, 15, QString());
    RutinasDorsel::CargoComboTablas(*COMCodH, QStringLiteral("12"), 2, 15, QString());
    // The upper code starts on the last row loaded. If the table gave no rows, the index passed is
    // -1.
    COMCodH->setListIndex(COMCodH->ListCount() - 1);
    RutinasDorsel::CargoComboTablas(*COMTabla, QStringLiteral("72"), 2, 15, QStringLiteral("SEL"));
    COMTabla->AddItem(QStringLiteral("00;Todas"));
    COMTabla->setListIndex(0);
    // The order shows its name; its letter is the value.
    COMOrden->setColumnasVisibles(1);
    for (const char *orden : {"Cuenta;C", "Alfabético;A", "Tipo de Cuenta;T", "Cuenta Contable;X"})
        COMOrden->AddItem(QString::fromUtf8(orden));
    COMOrden->ConfiguroColumnas(QStringLiteral(";"), 1, false, 0);
    COMOrden->setListIndex(0);
    RutinasDorsel::CargoComboTablas(*COMModelo, QStringLiteral("74"), 3, 25,
                                    QStringLiteral("FMdl"));
    RutinasDorsel::CargoComboTablas(*COMReporte, QStringLiteral("RE"), 2, 25,
                                    QStringLiteral("SEL"));
    QString usuario;
    // The string returned is kept because Controlo tests the chosen kind against it later. The
    // check below looks at its 21st character; a shorter string yields an empty piece there, which
    // leaves renumbering open.
    m_bloqueos = RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("LF"), PerfilUsuario);
    // The user barred from renumbering cheques prints them as they are numbered.
    if (m_bloqueos.mid(20, 1) == QLatin1String("S")) {
        // Clearing the tick is not enough, since Habilito sets this box's state again at each
        // change; m_renumeraBarrado is what keeps it disabled from then on.
        CHKRenum->setChecked(false);
        m_renumeraBarrado = true;
    }

    CamposValores::PreparoFechas(*this, {TXTFechaD, TXTFechaH}, TXTFechaD, TXTFechaH, m_cancelar);
    for (QLineEdit *campo : {TXTCtaD, TXTCtaH})
        AlClicDerecho(campo, [this, campo](Qt::KeyboardModifiers) {
            // The global is emptied first so that an answer from an earlier lookup cannot be taken
            // for this one. A lookup that fails or answers blank leaves the field and the focus as
            // they were.
            RespuestaConsulta.clear();
            if (RutinasPemrin::ConsultoCuentasFondos(campo) &&
                !RespuestaConsulta.trimmed().isEmpty()) {
                campo->setText(RespuestaConsulta.trimmed());
                RutinasGenerales::PasoSiguienteControl(this);
            }
        });
    // The cheques are listed in their account's currency.
    RutinasGenerales::AlDejarCampo(*TXTCtaD, [this] {
        // Only kind 8 uses this lookup. With another kind, an empty account or one that does not
        // open, the currency and the model stay as they are.
        Recordset cuenta;
        if (Tipo() != 8 || TXTCtaD->text().trimmed().isEmpty() ||
            RutinasPemrin::AbroPlanCuentas(cuenta, TXTCtaD->text().trimmed()) <= 0)
            return;
        // "E" selects the second row, foreign currency, and any other code the first. It happens
        // each time the account is left, so it replaces a currency picked by hand before that.
        OPTMoneda->setListIndex(
            cuenta.Texto(QStringLiteral("CODMONEDA")).trimmed() == QLatin1String("E") ? 1 : 0);
        // The account's own cheque model, when it names one.
        const QString modelo = cuenta.Texto(QStringLiteral("MODELOCHEQ")).trimmed();
        // The model comes in only if the form mark is already ticked when the account is left.
        if (CHKForm->isChecked() && !modelo.isEmpty())
            COMModelo->setValor(modelo);
    });
    for (QLineEdit *campo : {TXTCasaD, TXTCasaH, TXTOPD, TXTOPH})
        AlClicDerecho(campo, [this, campo](Qt::KeyboardModifiers) { ConsultoMovimiento(campo); });
    // Each pair is a lower field and its upper one; a double click on the upper copies the lower.
    // The handler below captures the pair by value, because this array is gone once the
    // constructor returns.
    const std::pair<QLineEdit *, QLineEdit *> copias[] = {
        {TXTCtaD, TXTCtaH}, {TXTCasaD, TXTCasaH}, {TXTOPD, TXTOPH}};
    for (const auto &copia : copias)
        AlDobleClic(copia.second, [this, copia] {
            copia.second->setText(copia.first->text());
            RutinasGenerales::PasoSiguienteControl(this);
        });
    AlDobleClic(COMCodH, [this] {
        // Copying the index is enough because both combos were loaded with the same arguments, so
        // the same row holds the same code in each.
        COMCodH->setListIndex(COMCodD->ListIndex());
        RutinasGenerales::PasoSiguienteControl(this);
    });
    // These marks open further fields: CHKDetalle opens CHKSinMov, CHKForm opens the copies and
    // the cheque frame, and CHKRenum opens TXTTalon.
    for (QCheckBox *c : {CHKDetalle, CHKForm, CHKRenum})
        connect(c, &QCheckBox::toggled, this, &FRMListFondos::Habilito);
    // Turning the monthly total off must also untick the running balance. Disabling CHKConSal
    // alone would leave it ticked, and Controlo reads the tick without looking at whether the box
    // is enabled.
    connect(CHKTotMes, &QCheckBox::toggled, this, [this](bool marcado) {
        if (!marcado)
            CHKConSal->setChecked(false);
        Habilito();
    });
    // m_tipoAnterior still holds the kind left behind, so the comparison has to come before
    // Habilito overwrites it. Going from kind 2 to 4 drops the selection; the two account fields
    // keep their text.
    connect(OPTListado, &ListaOpciones::Cambio, this, [this] {
        // The accounts chosen one by one belong to the ledger.
        if (m_tipoAnterior == 2 && Tipo() != 2) {
            m_seleccion.clear();
            CMDSelMul->setText(QStringLiteral("...."));
        }
        Habilito();
    });
    connect(CMDSelMul, &QPushButton::clicked, this, &FRMListFondos::SeleccionMultiple);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMListFondos::Aceptar);
    // The first row was selected before the signals were connected, so the initial state has to be
    // set by hand.
    Habilito();
    m_aceptar->setEnabled(true);
}

// With no row selected the index is -1 and is raised to 0, giving the first item's text. Tipo()
// treats -1 the same way, so title and kind agree.
QString FRMListFondos::Titulo() const
{
    const int i = std::clamp(OPTListado->ListIndex(), 0, int(std::size(kListados)) - 1);
    return QString::fromUtf8(kListados[i].second);
}

int FRMListFondos::Tipo() const
{
    // Row and code differ: row 8 gives kind 9, but row 9 gives kind 0. The "1" serves only an
    // index beyond the codes loaded.
    return m_codigos.value(std::max(0, OPTListado->ListIndex()), QStringLiteral("1")).toInt();
}

// Sets what can be used from the kind and the marks together, and has to run again whenever either
// changes. It disables fields without emptying them, so values typed for one kind survive a switch
// to another; Controlo drops the ones that must not count.
void FRMListFondos::Habilito()
{
    const int t = Tipo();
    m_tipoAnterior = t;
    const auto en = [t](std::initializer_list<int> tipos) {
        return std::find(tipos.begin(), tipos.end(), t) != tipos.end();
    };
    FRACuenta->setEnabled(en({2, 3, 4, 6, 8}));
    // Kind 8 works on one account, the one in TXTCtaD that Controlo looks up, so there is no upper
    // limit to type.
    TXTCtaH->setEnabled(t != 8);
    TXTCodCH->setEnabled(t == 8);
    CHKForm->setEnabled(en({8, 9}));
    CHKCopias->setEnabled(t == 9 && CHKForm->isChecked());
    OPTOPRC->setEnabled(t == 9);
    // Disabling the frame also disables the controls inside it, whatever their own state. CHKRenum
    // and TXTTalon can therefore be used only for kind 8 with the form mark ticked, even though
    // the lines below do not test the kind.
    FRACheques->setEnabled(t == 8 && CHKForm->isChecked());
    CHKRenum->setEnabled(!m_renumeraBarrado);
    TXTTalon->setEnabled(CHKRenum->isChecked());
    OPTNivel->setEnabled(t != 7 && t != 8);
    OPTMoneda->setEnabled(t != 7);
    FRAReportes->setEnabled(t == 7);
    // The report frame is hidden as well as disabled, so it takes up room only for kind 7.
    FRAReportes->setVisible(t == 7);
    FRACuentas->setEnabled(en({2, 3, 4}));
    COMOrden->setEnabled(en({2, 3, 4}));
    FRACodigo->setEnabled(en({5, 9}));
    FRAComprobantes->setEnabled(en({1, 5, 8, 9}));
    CHKBalanceo->setEnabled(t == 1);
    CHKCbioH->setEnabled(t == 2);
    CHKTotMes->setEnabled(t == 2);
    CHKConSal->setEnabled(t == 2 && CHKTotMes->isChecked());
    CHKDetalle->setEnabled(t == 3);
    CHKSinMov->setEnabled(t == 3 && CHKDetalle->isChecked());
    CMDSelMul->setVisible(t == 2);
}

// Replaces the whole selection on each call: the old one is dropped before the lookup opens, and
// an empty answer leaves none.
void FRMListFondos::SeleccionMultiple()
{
    m_seleccion.clear();
    // The same global carries the request into the lookup and the answer out of it, so it must be
    // set just before the call.
    RespuestaConsulta = QStringLiteral("SV");
    RutinasPemrin::ConsultoCuentasFondos(CMDSelMul);
    // Takes the answer and empties the global in one step, so that nothing is left there for a
    // later lookup.
    const QString respuesta = std::exchange(RespuestaConsulta, QString());
    QStringList cuentas;
    // The answer is a run of 12-character slots without separators: 36 characters are three slots,
    // and a blank one among them is skipped, leaving two accounts.
    for (qsizetype i = 0; i < respuesta.size(); i += 12) {
        const QString cuenta = respuesta.mid(i, 12).trimmed();
        if (!cuenta.isEmpty())
            cuentas << cuenta;
    }
    if (cuentas.isEmpty()) {
        CMDSelMul->setText(QStringLiteral("...."));
    } else {
        m_seleccion = respuesta;
        CMDSelMul->setText(QStringLiteral("C"));
        // The list is not empty here, so both iterators can be dereferenced. The comparison is by
        // text, not by number: "1000" comes before "200". The fields get the outer limits, while
        // the exact accounts stay in m_seleccion.
        const auto [menor, mayor] = std::minmax_element(cuentas.begin(), cuentas.end());
        TXTCtaD->setText(*menor);
        TXTCtaH->setText(*mayor);
    }
    RutinasGenerales::PasoSiguienteControl(this);
}

// Searches within the dates on screen and fills the side, lower or upper, of the field that asked.
// If nothing was found, the fields stay as they are.
void FRMListFondos::ConsultoMovimiento(QLineEdit *campo)
{
    RutinasPemrin::ConsultoMovimientosRango(campo, *TXTFechaD, *TXTFechaH);
    if (!Encontrado)
        return;
    const bool desde = campo == TXTCasaD || campo == TXTOPD;
    // The branch is written only when the lookup was asked from a branch field; the number is
    // written in either case. From TXTCasaH both TXTCasaH and TXTOPH change, from TXTOPH just the
    // number.
    if (campo == TXTCasaD || campo == TXTCasaH)
        (desde ? TXTCasaD : TXTCasaH)->setText(RutinasGenerales::ParametrosTexto[1].trimmed());
    (desde ? TXTOPD : TXTOPH)->setText(RutinasGenerales::ParametrosTexto[2].trimmed());
    // After a branch lookup the number is already filled, so the focus skips it. A lookup from a
    // number field does not move the focus here.
    if (campo == TXTCasaD)
        RutinasGenerales::DoyFoco(TXTCasaH);
    else if (campo == TXTCasaH)
        RutinasGenerales::DoyFoco(m_aceptar);
}

void FRMListFondos::Aviso(const QString &texto, QWidget *foco)
{
    Dialogos::MsgBox(texto, Dialogos::Icono::Exclamacion, Titulo());
    RutinasGenerales::DoyFoco(foco);
}

// Checks the fields in turn and copies them into p, stopping at the first refusal. The caller must
// have set p.item, which titles the message about rights, and must discard p on false, since it
// may be half filled.
bool FRMListFondos::Controlo(ListadosFondos::Pedido &p)
{
    if (RutinasPemrin::ValidoFechaMascara(*TXTFechaD) != 0) {
        RutinasGenerales::DoyFoco(TXTFechaD);
        return false;
    }
    if (RutinasPemrin::ValidoFechaMascara(*TXTFechaH) != 0) {
        RutinasGenerales::DoyFoco(TXTFechaH);
        return false;
    }
    p.tipo = Tipo();
    // The cash-flow statement, code 0, is the tenth operation of the user's rights.
    if (RutinasGenerales::VerificoInhabilitacion(p.tipo == 0 ? 10 : p.tipo, m_bloqueos)) {
        Dialogos::MsgBox(QStringLiteral("Opción No habilitada para el usuario."),
                         Dialogos::Icono::Exclamacion, p.item);
        return false;
    }
    // The balances always start from the first movement.
    if (p.tipo == 3)
        TXTFechaD->setValor(QDate());
    // The dates are read only now because kind 3 has just cleared the lower one; the request must
    // carry the cleared value, not the one typed.
    p.desde = TXTFechaD->Valor();
    p.hasta = TXTFechaH->Valor();
    if (p.tipo == 0 && (!p.desde.isValid() || !p.hasta.isValid())) {
        Aviso(QStringLiteral("Ambas Fechas son Obligatorias."), TXTFechaD);
        return false;
    }
    // The order is compared only when both dates are there. Outside kinds 0, 3, 8 and 9 a missing
    // limit passes these checks: the ledger, kind 2, may go on with just an upper date. Equal
    // dates are accepted as a one-day period.
    if (p.desde.isValid() && p.hasta.isValid() && p.desde > p.hasta) {
        Aviso(QStringLiteral("Fecha Desde Mayor a Hasta"), TXTFechaD);
        return false;
    }
    // The balances need only the upper date, as their lower one was cleared above; kinds 8 and 9
    // need both.
    if ((p.tipo == 3 && !p.hasta.isValid()) ||
        ((p.tipo == 8 || p.tipo == 9) && (!p.desde.isValid() || !p.hasta.isValid()))) {
        Aviso(QStringLiteral("Error en las Fechas"), TXTFechaD);
        return false;
    }
    // The form mark is read only for kinds 8 and 9, because it stays ticked when another kind
    // disables it. In the request it also makes Aceptar narrow the choice of outputs.
    if (p.tipo == 9) {
        p.formulario = CHKForm->isChecked();
        p.dosCopias = CHKCopias->isChecked();
    }
    if (p.tipo == 8) {
        if (TXTCodCH->text().trimmed().isEmpty()) {
            Aviso(QStringLiteral("Código de Cheque faltante"), TXTCodCH);
            return false;
        }
        // The three conditions run in this order on purpose: an empty account is never looked up,
        // and the type is read only from a record that opened.
        Recordset cuenta;
        if (TXTCtaD->text().trimmed().isEmpty() ||
            RutinasPemrin::AbroPlanCuentas(cuenta, TXTCtaD->text().trimmed()) <= 0 ||
            cuenta.Texto(QStringLiteral("TIPOCUENTA")).trimmed() != QLatin1String("B")) {
            Aviso(QStringLiteral("Nro. de Cuenta Inválida"), TXTCtaD);
            return false;
        }
        p.codigoCheque = TXTCodCH->text().trimmed();
        p.formulario = CHKForm->isChecked();
        if (p.formulario) {
            // The model is padded to three digits to build the table key: "7" becomes "007" and
            // the key "SI74100700". A blank would turn into "000", so the test for a missing model
            // uses the combo's own value.
            p.modelo = COMModelo->Valor().trimmed().rightJustified(3, QLatin1Char('0'));
            if (COMModelo->Valor().trimmed().isEmpty() ||
                RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI741") + p.modelo +
                                                QStringLiteral("00"))
                    .isEmpty()) {
                Aviso(QStringLiteral("Modelo Inválido"), COMModelo);
                return false;
            }
            p.renumero = CHKRenum->isChecked();
            // Blank or non-numeric text converts to 0, so the test below catches it together with
            // zero and negatives. Without renumbering the number is not checked.
            p.talon = TXTTalon->text().trimmed().toInt();
            if (p.renumero && p.talon <= 0) {
                Aviso(QStringLiteral("Nro. Talón Inicial Inválido"), TXTTalon);
                return false;
            }
            p.comienzo = TXTChCom->text().trimmed().toInt();
        }
    }
    // The rows count from 0 and the levels from 1, so the second row gives level 2.
    p.nivel = OPTNivel->ListIndex() + 1;
    p.extranjera = OPTMoneda->ListIndex() == 1;
    p.codDesde = COMCodD->Valor();
    p.codHasta = COMCodH->Valor();
    p.casaDesde = TXTCasaD->text();
    p.nroDesde = TXTOPD->text();
    p.casaHasta = TXTCasaH->text();
    p.nroHasta = TXTOPH->text();
    // Voucher limits left over from another kind are removed from the request, not from the
    // screen: a range typed for kind 1 does not restrict the ledger and is still there on going
    // back.
    if (!FRAComprobantes->isEnabled())
        p.casaDesde = p.nroDesde = p.casaHasta = p.nroHasta = QString();
    // These values are handed over whether or not their fields are enabled; only the account type
    // below depends on its frame.
    p.ctaDesde = TXTCtaD->text();
    p.ctaHasta = TXTCtaH->text();
    p.grupo = COMTabla->Valor();
    p.orden = COMOrden->Valor();
    if (FRACuentas->isEnabled())
        p.tipoCta = TXTTipo->text();
    // The selection is cut into the same 12-character slots as in SeleccionMultiple. With none
    // made, p.seleccion gets nothing and the request carries just the limits.
    if (p.tipo == 2)
        for (qsizetype i = 0; i < m_seleccion.size(); i += 12)
            if (const QString c = m_seleccion.mid(i, 12).trimmed(); !c.isEmpty())
                p.seleccion << c;
    p.recibos = OPTOPRC->ListIndex() == 1;
    // The payment orders' and receipts' journal has no balance check.
    p.sinBalanceo = p.tipo != 9 && CHKBalanceo->isChecked();
    p.cambioHoja = CHKCbioH->isChecked();
    p.totalMes = CHKTotMes->isChecked();
    p.conSaldo = CHKConSal->isChecked();
    p.detalle = CHKDetalle->isChecked();
    p.sinMovimientos = CHKSinMov->isChecked();
    return true;
}

// Width and decimals are worked out from r, so for a printed report this has to be called after
// AbroListado has opened it.
ReportesFondos::Pedido FRMListFondos::Reporte(const ListadosFondos::Pedido &p,
                                              const RegistroListado &r) const
{
    const CorridaListado::ValoresFondos valores = CorridaListado::ValoresDeFondos(
        r, p.item, p.extranjera ? QStringLiteral("E") : QStringLiteral("A"));
    // One choice of three becomes two flags: row 0 only prints, row 1 only writes the file, and
    // row 2 does both.
    const int salida = OPTImpGra->ListIndex();
    const int cifras = OPTValPor->ListIndex();
    return {.item = p.item,
            .reporte = COMReporte->Valor(),
            .desde = p.desde,
            .hasta = p.hasta,
            .imprimo = salida != 1,
            .grabo = salida != 0,
            .cifras = cifras == 1   ? ReportesFondos::Cifras::Porcentajes
                      : cifras == 2 ? ReportesFondos::Cifras::Ambas
                                    : ReportesFondos::Cifras::Valores,
            .ancho = valores.ancho,
            .decimales = valores.decimales,
            .avance = p.avance};
}

void FRMListFondos::Aceptar()
{
    // The flag is a member, so it is cleared before anything can set it in this run.
    m_interrumpir = false;
    ListadosFondos::Pedido p;
    // The title is fixed before Controlo, which already uses it in a message, and the closing
    // message reuses it.
    p.item = Titulo();
    if (!Controlo(p))
        return;
    // A report that only writes its file prints nothing: there is no output to ask for.
    const bool soloArchivo = p.tipo == 7 && OPTImpGra->ListIndex() == 1;
    // The forms go to the printer, the screen or the word processor only.
    if (!soloArchivo &&
        !CorridaListado::PidoSalida(*this, p.formulario ? QStringLiteral("IPW") : QString()))
        return;
    PGBImportando->setValue(0);
    PGBImportando->show();
    p.avance = [this](int hechas, int total) {
        // The maximum is kept at 1 or more because a Qt progress bar with a range of 0 to 0 shows
        // a busy animation. A count beyond the total is capped: 12 of 10 shows as 10, and 0 of 0
        // as an empty bar.
        PGBImportando->setMaximum(std::max(1, total));
        PGBImportando->setValue(std::min(hechas, std::max(1, total)));
    };
    // The function captures the locals by reference, so the run has to be over before Aceptar
    // returns.
    m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        RegistroListado r = ListadoGlobal;
        if (!soloArchivo) {
            // Skipped when the report only writes its file. A cancel here ends the run before any
            // listing is called, yet still leads to the closing message.
            RutinasImpresion::AbroListado(r);
            if (r.Cancelado) {
                m_interrumpir = true;
                return;
            }
        }
        const auto interrumpo = [&] {
            // Once the user has confirmed, m_interrumpir stays set and later calls go on returning
            // true, so a routine that asks again still gets the order to stop.
            if (CorridaEnLote::CancelacionConfirmada(
                    cancelacionPedida, windowTitle(),
                    QStringLiteral("Desea Interrumpir el Proceso?")))
                m_interrumpir = true;
            return m_interrumpir;
        };
        if (p.tipo == 7) {
            // A false result counts as an interruption. The other listings' call is not tested
            // that way: they report one through interrumpo or r.Cancelado.
            if (!ReportesFondos::Imprimo(r, Reporte(p, r), interrumpo))
                m_interrumpir = true;
        } else {
            ListadosFondos::Imprimo(r, p, interrumpo);
        }
        if (r.Cancelado)
            m_interrumpir = true;
    });
    PGBImportando->hide();
    // Reads the flag to choose the message and clears it in the same step.
    Dialogos::MsgBox(std::exchange(m_interrumpir, false) ? QStringLiteral("Proceso Interrumpido")
                                                         : QStringLiteral("Proceso Terminado"),
                     Dialogos::Icono::Exclamacion, p.item);
}

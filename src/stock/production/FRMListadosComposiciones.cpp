/*
 * Prints five kinds of composition listing and, from the production sheet, can also record a
 * production order. The kind chosen drives the window: CambioTipo resets the inputs and enables
 * the frames that apply, and Controlo and Pedido then use that enabled state to decide what to
 * check and what to send. Aceptar goes through Controlo, the choice of output, Pedido and, if an
 * order is wanted, its number, before starting the run. For sheets of products with sizes,
 * PidoTalles fills the quantity from a separate dialog. The last product and quantity sent are
 * kept for recall by double click.
 */
#include "FRMListadosComposiciones.h"

#include "ClicDerecho.h"
#include "ClsArticulo.h"
#include "ClsOrdprod.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "ExplosionComposiciones.h"
#include "FRMNumera.h"
#include "FRMTallesOrdenProduccion.h"
#include "ListaDeSeleccion.h"
#include "ListaOpciones.h"
#include "OrdenDeListado.h"
#include "PerfilUsuario.h"
#include "RegistroListado.h"
#include "RutinasDorselListas.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"
#include "ValorizacionProduccion.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

namespace {

namespace LC = ListadoComposiciones;
using LC::Tipo;

// Tells whether a kind is one of those given, for the enabling rules in CambioTipo.
bool entre(Tipo t, std::initializer_list<Tipo> tipos)
{
    return std::find(tipos.begin(), tipos.end(), t) != tipos.end();
}

} // namespace

FRMListadosComposiciones::FRMListadosComposiciones(QWidget *padre)
    : VentanaListado(padre, QStringLiteral("FRMListadosComposiciones"),
                     ImpresionComposiciones::kTitulo),
      OPTTipo(new ListaOpciones), TXTCantidad(new EditNumero), OPTControlStock(new ListaOpciones),
      CHKSalto(new QCheckBox(QStringLiteral("Salto de &Hoja"))),
      CHKListaExcepcion(new QCheckBox(QStringLiteral("&Listar Excepción"))),
      CHKSustitutos(new QCheckBox(QStringLiteral("Tomar &Sustitutos"))),
      CHKItemInv(new QCheckBox(QStringLiteral("&Items Inventarios"))),
      CHKExplosion(new QCheckBox(QStringLiteral("Con &Explosión"))), SPNNivel(new QSpinBox),
      LSTDepositos(new ListaDeSeleccion), COMValorizacion(new ComboMultiColumna),
      TXTHastaFecha(new EditFecha),
      CHKRevalorizar(new QCheckBox(QStringLiteral("&Revalorizar Subconjuntos"))),
      CHKGeneraOrden(new QCheckBox(QStringLiteral("&Generar O.Producción"))),
      CHKAprobar(new QCheckBox(QStringLiteral("A&probar Orden"))), TXTNumero(new QLineEdit),
      TXTFechaTerminacion(new EditFecha), TXTTexto(new QLineEdit)
{
    // Fields 0 and 1 are the product range of the composition listing; field 2 is the single
    // product of the other kinds.
    for (std::size_t i = 0; i < TXTCampo.size(); ++i) {
        TXTCampo[i] = new QLineEdit;
        TXTCampo[i]->setObjectName(QStringLiteral("TXTCampo%1").arg(i));
        TXTCampo[i]->setMaxLength(20);
    }
    const std::pair<QWidget *, const char *> nombres[] = {
        {OPTTipo, "OPTTipo"},
        {TXTCantidad, "TXTCantidad"},
        {OPTControlStock, "OPTControlStock"},
        {CHKSalto, "CHKSalto"},
        {CHKListaExcepcion, "CHKListaExcepcion"},
        {CHKSustitutos, "CHKSustitutos"},
        {CHKItemInv, "CHKItemInv"},
        {CHKExplosion, "CHKExplosion"},
        {SPNNivel, "SPNNivel"},
        {LSTDepositos, "LSTDepositos"},
        {COMValorizacion, "COMValorizacion"},
        {TXTHastaFecha, "TXTHastaFecha"},
        {CHKRevalorizar, "CHKRevalorizar"},
        {CHKGeneraOrden, "CHKGeneraOrden"},
        {CHKAprobar, "CHKAprobar"},
        {TXTNumero, "TXTNumero"},
        {TXTFechaTerminacion, "TXTFechaTerminacion"},
        {TXTTexto, "TXTTexto"}};
    for (const auto &[control, nombre] : nombres)
        control->setObjectName(QLatin1String(nombre));
    // The order of these options matters: tipo() works out the kind from the position in the list,
    // so an option added or moved here must keep matching the values of Tipo.
    for (const Tipo t :
         {Tipo::Composicion, Tipo::ControlStock, Tipo::Planilla, Tipo::Implosion, Tipo::Faltantes})
        OPTTipo->AddItem(ImpresionComposiciones::Caption(t));
    // The position counts here too: Pedido reads index 1 as the comparison against the minimum.
    OPTControlStock->AddItem(QStringLiteral("Contra Cero"));
    OPTControlStock->AddItem(QStringLiteral("Contra Mínimo"));
    TXTCantidad->setFmtDecDigits(DatosGenerales.DecimalCantidades);
    SPNNivel->setRange(1, 9);
    TXTNumero->setMaxLength(15);
    TXTTexto->setMaxLength(100);
    LSTDepositos->setSelectionMode(QAbstractItemView::MultiSelection);
    COMValorizacion->ConfiguroColumnas(QStringLiteral(";"), 1, false, 0);
    COMValorizacion->setColumnasVisibles(1);
    for (const QString &v : ValorizacionProduccion::Bases())
        COMValorizacion->AddItem(v);
    RutinasSarvel::CargoComboListas(*COMValorizacion);

    const auto marco = [](const QString &titulo, std::initializer_list<QWidget *> controles) {
        return Campos::MarcoEnFila(titulo, controles);
    };
    const auto etiqueta = [](const QString &texto, QWidget *control) {
        auto *l = new QLabel(texto);
        l->setBuddy(control);
        return l;
    };
    // The frames are used by position in CambioTipo, Controlo and Pedido: 0 range, 1 product, 2
    // quantity, 3 valuation, 4 depots, 5 options, 6 order data, 7 text. Reordering them means
    // changing those methods.
    FRAMarco = {
        MarcoRango(QStringLiteral("Número de Producto"), TXTCampo[0], TXTCampo[1]),
        marco(QStringLiteral("&Producto"), {TXTCampo[2]}),
        marco(QStringLiteral("Ca&ntidad A Producir"), {TXTCantidad}),
        marco(QStringLiteral("&Valorización"),
              {COMValorizacion, etiqueta(QStringLiteral("&Fecha Cierre"), TXTHastaFecha),
               TXTHastaFecha, CHKRevalorizar}),
        marco(QStringLiteral("&Depósitos de Salida"), {LSTDepositos}),
        marco(QStringLiteral("Opciones"),
              {CHKSalto, CHKListaExcepcion, CHKSustitutos, CHKItemInv, CHKExplosion, SPNNivel}),
        marco({}, {CHKAprobar, etiqueta(QStringLiteral("&Referencia"), TXTNumero), TXTNumero,
                   etiqueta(QStringLiteral("&Fecha de Terminación"), TXTFechaTerminacion),
                   TXTFechaTerminacion}),
        marco(QStringLiteral("&Texto"), {TXTTexto})};
    for (std::size_t i = 0; i < FRAMarco.size(); ++i)
        FRAMarco[i]->setObjectName(QStringLiteral("FRAMarco%1").arg(i));
    auto *enPanel = new QGridLayout(m_panel);
    enPanel->addWidget(marco(QStringLiteral("&Tipo de Listado"), {OPTTipo}), 0, 0, 3, 1);
    enPanel->addWidget(FRAMarco[0], 0, 1);
    enPanel->addWidget(FRAMarco[1], 1, 1);
    enPanel->addWidget(FRAMarco[2], 2, 1);
    enPanel->addWidget(marco(QStringLiteral("C&ontrol de Stock"), {OPTControlStock}), 3, 0);
    enPanel->addWidget(FRAMarco[5], 3, 1);
    enPanel->addWidget(FRAMarco[4], 4, 0);
    enPanel->addWidget(FRAMarco[3], 4, 1);
    enPanel->addWidget(CHKGeneraOrden, 5, 0);
    enPanel->addWidget(FRAMarco[6], 5, 1);
    enPanel->addWidget(FRAMarco[7], 6, 0, 1, 2);
    RutinasGenerales::InicializoFormulario(this);

    TXTFechaTerminacion->setValor(QDate::currentDate());
    TXTHastaFecha->setValor(QDate::currentDate());
    RutinasSarvel::CargoListaDepositos(*LSTDepositos, QStringLiteral("DCPR"), true);
    AlClicDerecho(LSTDepositos, [this](Qt::KeyboardModifiers) {
        RutinasDorsel::AlternoSeleccionLista(*LSTDepositos);
    });
    for (EditFecha *f : {TXTHastaFecha, TXTFechaTerminacion})
        RutinasGenerales::FechaConCalendario(*this, *f, m_cancelar);
    CorridaListado::PreparoCodigos(*this, *TXTCampo[0], *TXTCampo[1],
                                   CorridaListado::kComposiciones, true);
    CorridaListado::PreparoCodigo(*this, *TXTCampo[2], CorridaListado::kComposiciones);
    connect(OPTTipo, &ListaOpciones::Cambio, this, [this](int) { CambioTipo(); });
    // Without explosion the level goes back to 9 and is locked, so a lower level chosen earlier
    // does not reach the request.
    connect(CHKExplosion, &QCheckBox::toggled, this, [this](bool con) {
        if (!con)
            SPNNivel->setValue(9);
        SPNNivel->setEnabled(con);
    });
    connect(CHKGeneraOrden, &QCheckBox::toggled, FRAMarco[6], &QWidget::setEnabled);
    // The closing date counts only for valuation "G", and revaluing subassemblies is offered for
    // every valuation but "A". It is also called once below, because the signal comes only when
    // the index changes.
    const auto porValorizacion = [this] {
        const QString v = valorizacion();
        TXTHastaFecha->setEnabled(v == QLatin1String("G"));
        CHKRevalorizar->setEnabled(v != QLatin1String("A"));
    };
    connect(COMValorizacion, &QComboBox::currentIndexChanged, this, porValorizacion);
    porValorizacion();
    connect(m_aceptar, &QPushButton::clicked, this, &FRMListadosComposiciones::Aceptar);
    // These four fields answer to a double click in eventFilter; the quantity also needs the
    // filter to notice the focus coming in.
    for (QWidget *w : std::initializer_list<QWidget *>{TXTCampo[2], TXTCantidad, TXTHastaFecha,
                                                       TXTFechaTerminacion})
        w->installEventFilter(this);

    // CambioTipo is called directly as well, so the first state does not depend on whether setting
    // the index gives a signal.
    OPTTipo->setListIndex(0);
    CambioTipo();
    // A user barred from approving orders cannot approve one from here.
    QString usuario;
    // The fourth character of the user's options, "S", bars approval: "NNNS" bars it, "NNNN" does
    // not. The result is kept in a member because Aceptar checks it again when it builds the
    // order.
    m_sinAprobar =
        RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("PD"), PerfilUsuario).mid(3, 1) ==
        QLatin1String("S");
    // A child disabled on its own stays disabled when its frame is enabled, so ticking "&Generar
    // O.Producción" does not bring this box back.
    if (m_sinAprobar) {
        CHKAprobar->setChecked(false);
        CHKAprobar->setEnabled(false);
    }
}

// Opens the size dialog when the quantity of a production sheet gets the focus, and fills fields
// on a double click: the last product or quantity sent, or today's date. After filling one it
// moves to the next control; other events go on to the base window.
bool FRMListadosComposiciones::eventFilter(QObject *objeto, QEvent *evento)
{
    // The sheet opens once the focus has come in, so that the window is active under it.
    if (objeto == TXTCantidad && evento->type() == QEvent::FocusIn && !m_pidiendoTalles &&
        tipo() == Tipo::Planilla)
        QTimer::singleShot(0, this, [this] { PidoTalles(); });
    if (evento->type() != QEvent::MouseButtonDblClick)
        return VentanaListado::eventFilter(objeto, evento);
    if (objeto == TXTCampo[2])
        TXTCampo[2]->setText(m_ultimoProducto);
    else if (objeto == TXTCantidad)
        TXTCantidad->setValor(m_ultimaCantidad);
    else if (objeto == TXTHastaFecha || objeto == TXTFechaTerminacion)
        static_cast<EditFecha *>(objeto)->setValor(QDate::currentDate());
    else
        return VentanaListado::eventFilter(objeto, evento);
    RutinasGenerales::PasoSiguienteControl(this);
    return true;
}

// Asks the quantities by size for the product typed. An unknown product, or one without size
// labels, returns quietly and leaves the quantity to be typed by hand.
void FRMListadosComposiciones::PidoTalles()
{
    // The call was queued by eventFilter, so the focus may have left the field in the meantime;
    // opening the dialog then would interrupt another control.
    if (m_pidiendoTalles || !TXTCantidad->hasFocus())
        return;
    ClsArticulo articulo;
    articulo.setConexionActiva(Gestion());
    if (!articulo.Leer(TXTCampo[2]->text().trimmed(), false))
        return;
    const std::optional<QStringList> rotulos = TallesProduccion::Rotulos(articulo.CODTALLE());
    if (!rotulos)
        return;
    // Raised before the dialog opens and lowered after the focus has moved on: the focus returning
    // to the quantity would otherwise open the dialog again, without end.
    m_pidiendoTalles = true;
    const TallesProduccion::Cantidades c = FRMTallesOrdenProduccion::Pido(
        this, QStringLiteral("Planilla de Producción"), articulo.DESCRIP().trimmed(), *rotulos);
    // The breakdown is kept for Pedido, while the field receives just the total.
    m_talles = c.talles;
    TXTCantidad->setValor(c.total);
    RutinasGenerales::DoyFoco(TXTCantidad);
    RutinasGenerales::PasoSiguienteControl(this);
    m_pidiendoTalles = false;
}

Tipo FRMListadosComposiciones::tipo() const
{
    // Option 0 stands for value 2 of Tipo, so index 2 gives 4. A negative index, with no option
    // chosen, counts as the first.
    return static_cast<Tipo>(std::max(0, OPTTipo->ListIndex()) + 2);
}

QString FRMListadosComposiciones::valorizacion() const
{
    return COMValorizacion->Valor().trimmed();
}

// Puts the inputs back to their defaults and then enables what the new kind uses. The depots
// chosen, the dates and the free text stay as the user left them. The defaults come first, because
// signals from the boxes being reset also enable and disable controls.
void FRMListadosComposiciones::CambioTipo()
{
    for (QLineEdit *c : TXTCampo)
        c->clear();
    TXTNumero->clear();
    TXTCantidad->setValor(0);
    // The sizes belong to the product just cleared; kept, they would go out with the next request.
    m_talles = {};
    COMValorizacion->setListIndex(0);
    OPTControlStock->setListIndex(0);
    CHKExplosion->setChecked(true);
    CHKListaExcepcion->setChecked(true);
    CHKSalto->setChecked(false);
    CHKSustitutos->setChecked(true);
    SPNNivel->setValue(9);
    CHKGeneraOrden->setChecked(false);
    // Unticking a box that was already unticked gives no signal, so the order frame is closed
    // explicitly.
    FRAMarco[6]->setEnabled(false);
    const Tipo t = tipo();
    // Every kind but the composition listing works on one product and needs depots; the
    // composition listing takes a range and no depots. A production sheet, for example, opens
    // frames 1, 2, 3 and 4 and the order box.
    const bool uno = t != Tipo::Composicion;
    FRAMarco[0]->setEnabled(!uno);
    FRAMarco[1]->setEnabled(uno);
    FRAMarco[4]->setEnabled(uno);
    FRAMarco[2]->setEnabled(entre(t, {Tipo::ControlStock, Tipo::Planilla}));
    FRAMarco[3]->setEnabled(entre(t, {Tipo::Composicion, Tipo::Planilla, Tipo::Faltantes}));
    CHKGeneraOrden->setEnabled(t == Tipo::Planilla);
    OPTControlStock->setEnabled(entre(t, {Tipo::Implosion, Tipo::Faltantes}));
    CHKItemInv->setEnabled(entre(t, {Tipo::Composicion, Tipo::Planilla, Tipo::Faltantes}));
    CHKListaExcepcion->setEnabled(t == Tipo::ControlStock);
    CHKSustitutos->setEnabled(t == Tipo::ControlStock);
    CHKSalto->setEnabled(t == Tipo::Composicion);
    // The installation's production sheet follows the composition as written.
    if (DatosGenerales.NMOD.trimmed() == QLatin1String("BROX") && t == Tipo::Planilla)
        CHKExplosion->setChecked(false);
}

// Returns the full text of each chosen line, in list order; Pedido takes the code from its first
// two characters.
QStringList FRMListadosComposiciones::depositos() const
{
    QStringList elegidos;
    for (int i = 0; i < LSTDepositos->ListCount(); ++i)
        if (LSTDepositos->Selected(i))
            elegidos << LSTDepositos->List(i);
    return elegidos;
}

// Gathers the window into a request. Several inputs count only while enabled, since a disabled
// control may still show a value that does not apply to this kind. It does no checking, so
// Controlo must have passed first.
ImpresionComposiciones::Pedido FRMListadosComposiciones::Pedido() const
{
    ImpresionComposiciones::Pedido p;
    LC::Opciones &o = p.opciones;
    const Tipo t = tipo();
    o.tipo = t;
    o.explosion = CHKExplosion->isChecked();
    o.nivel = QString::number(SPNNivel->value());
    o.itemsInventario = CHKItemInv->isChecked();
    o.sustitutos = CHKSustitutos->isChecked() && CHKSustitutos->isEnabled();
    // With the valuation frame closed the request carries "A", whatever the combo shows.
    o.valorizacion = FRAMarco[3]->isEnabled() ? valorizacion() : QStringLiteral("A");
    // Controlo sets this index only for valuation "G"; with another valuation it still holds its
    // earlier value.
    o.indiceCierre = m_indiceCierre;
    o.revalorizar = CHKRevalorizar->isChecked() && CHKRevalorizar->isEnabled();
    o.cantidad = FRAMarco[2]->isEnabled() ? TXTCantidad->Valor() : 0;
    o.contraMinimo = OPTControlStock->isEnabled() && OPTControlStock->ListIndex() == 1;
    o.porSecuencia = DatosGenerales.NMOD.trimmed() == QLatin1String("BROX") && t == Tipo::Planilla;
    if (t != Tipo::Composicion) {
        for (const QString &d : depositos()) {
            // The two-character codes are joined without a separator: depots "01" and "03" give
            // "0103".
            o.depositos += d.left(2);
            p.nombresDepositos << d;
        }
        p.desde = TXTCampo[2]->text().trimmed();
    } else {
        p.desde = TXTCampo[0]->text();
        p.hasta = TXTCampo[1]->text();
    }
    p.salto = CHKSalto->isChecked() && CHKSalto->isEnabled();
    p.excepcion = CHKListaExcepcion->isChecked() && CHKListaExcepcion->isEnabled();
    p.nombreValorizacion = COMValorizacion->Columna(COMValorizacion->ListIndex(), 0);
    p.texto = TXTTexto->text();
    p.talles = m_talles;
    return p;
}

// Checks the inputs that apply to the kind, in order, and stops at the first failure with the
// focus on the control concerned. Besides answering yes or no it leaves the closing index ready
// for Pedido.
bool FRMListadosComposiciones::Controlo()
{
    const Tipo t = tipo();
    if (t != Tipo::Composicion) {
        if (!ExplosionComposiciones::TieneComposicion(TXTCampo[2]->text(), Gestion())) {
            RutinasGenerales::DoyFoco(TXTCampo[2]);
            return false;
        }
        // Shows the reason and returns false, so that a check can reject and leave in one
        // statement.
        const auto rechazo = [this](const QString &mensaje) {
            Dialogos::MsgBox(mensaje, Dialogos::Icono::Critico, windowTitle());
            RutinasGenerales::DoyFoco(LSTDepositos);
            return false;
        };
        const qsizetype elegidos = depositos().size();
        if (elegidos == 0)
            return rechazo(QStringLiteral("No se ha seleccionado Ningún depósito"));
        // An order is recorded with a single depot, while the listing itself accepts several.
        if (CHKGeneraOrden->isChecked() && elegidos > 1)
            return rechazo(
                QStringLiteral("Seleccione un solo depósito para generar la orden de producción"));
    }
    // A closed quantity frame is not checked: Pedido sends 0 for the kinds that do not use it.
    if (FRAMarco[2]->isEnabled() && TXTCantidad->Valor() == 0) {
        RutinasGenerales::DoyFoco(TXTCantidad);
        return false;
    }
    if (FRAMarco[3]->isEnabled() && valorizacion() == QLatin1String("G")) {
        // A month without an index sends the user back to the date.
        const auto indice = LC::IndiceDelMes(TXTHastaFecha->Valor());
        if (!indice) {
            RutinasGenerales::DoyFoco(TXTHastaFecha);
            return false;
        }
        m_indiceCierre = *indice;
    }
    return true;
}

// Checks, asks for the output, builds the request and, for a sheet that generates an order, its
// number and data. Each early return happens before the run, so nothing has been printed or
// recorded by then.
void FRMListadosComposiciones::Aceptar()
{
    if (!Controlo() || !CorridaListado::PidoSalida(*this))
        return;
    ImpresionComposiciones::Pedido p = Pedido();
    std::optional<OrdenDeListado::Orden> orden;
    if (tipo() == Tipo::Planilla && CHKGeneraOrden->isChecked()) {
        const QString n = PidoNumeracion({.codigo = QStringLiteral("PR"),
                                          .sucursal = DatosGenerales.Sucursal.left(4),
                                          .casilla = 1})
                              .numero.trimmed();
        if (n.isEmpty())
            return;
        // The number is filled with zeros to 8 characters, "123" becoming "00000123"; a longer one
        // is kept whole.
        const QString numero = n.rightJustified(8, u'0');
        ClsOrdprod existente;
        existente.setConexionActiva(Gestion());
        // The number is looked up before printing, so a sheet does not go out under the number of
        // an existing order.
        if (existente.Existe(numero, ClsOrdprod::Cabecera, true)) {
            RutinasGenerales::DoyFoco(m_aceptar);
            return;
        }
        p.orden = numero;
        // The first two characters are the whole depot list here, because Controlo refuses an
        // order with more than one.
        orden = OrdenDeListado::Orden{.numero = numero,
                                      .producto = TXTCampo[2]->text().trimmed(),
                                      .deposito = p.opciones.depositos.left(2),
                                      .cantidad = p.opciones.cantidad,
                                      .texto = p.texto,
                                      .referencia = TXTNumero->text(),
                                      .terminacion = TXTFechaTerminacion->Valor(),
                                      .aprobada = CHKAprobar->isChecked() && !m_sinAprobar,
                                      .talles = p.talles};
    }
    // Remembered before the run, so a double click can bring them back even after a cancelled
    // listing, or after a change of kind has cleared the fields.
    m_ultimoProducto = p.desde.trimmed();
    m_ultimaCantidad = p.opciones.cantidad;
    // The request and the order are locals captured by reference, so Listo has to finish the run
    // before this method returns.
    CorridaListado::Listo(*this, m_corrida,
                          [&p, &orden](RegistroListado &r, const std::function<bool()> &cancelo) {
                              if (orden) {
                                  // When there is an order, the output is presented as that order:
                                  // its own title, no recipients carried over, and a file named
                                  // after the number, such as "OP00000123".
                                  r.DatosMail[0] = QStringLiteral("Orden de Producción");
                                  r.MailDestinatarios.clear();
                                  r.PDFArchivo = QStringLiteral("OP") + orden->numero;
                              }
                              const auto res = ImpresionComposiciones::Imprimo(r, p, cancelo);
                              // Only a sheet printed in full becomes an order.
                              if (orden && res.bien)
                                  OrdenDeListado::Grabo(*orden, res.ultima.materias);
                          });
}

/*
 * Edits one line of a goods reception: the constructor shows the record in the fields, and
 * `Aceptar()` copies them back once `controlo()` finds nothing to refuse. Between the two,
 * `m_leido` says whether `m_articulo` is the article of the code in the field; what depends on the
 * article asks it first. Enter on the article reads it, opens the fields its marks allow and
 * starts the line afresh, while the reading at acceptance keeps the quantities and price typed.
 * The outcome reaches the caller of `Muestro()` through the shared `CodigoConsulta`.
 */
#include "FRMArtRecCarga.h"

#include "ApoyoRutinas.h"
#include "BrowseGrid.h"
#include "CargaMovimiento.h"
#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "GrillaArreglo.h"
#include "GrillasItem.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "RutinasDorselCostos.h"
#include "RutinasDorselEntidades.h"
#include "RutinasDorselImpuestos.h"
#include "RutinasDorselListas.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasDorselRedondeo.h"
#include "RutinasDorselStock.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasGeneralesDialogos.h"
#include "Sistema.h"
#include "TablasCombos.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Campos::Tipo;

// Names the frame in the fields table and finds it again through `Marco()`, so both uses must
// share this constant. It is read as UTF-8 because of its accent.
constexpr const char *kCargaAutomatica = "Car&ga Automática";

} // namespace

// The order of the steps counts: the fields table comes before any control is looked up, the
// combos are loaded before a value is assigned to them, and the price bar of option 13 comes after
// the steps that may open those fields.
FRMArtRecCarga::FRMArtRecCarga(RegistroItemRecepcion &registro, const QString &proveedor,
                               const QString &codigoMovimiento, const QString &sucursal,
                               QWidget *padre)
    : DialogoItemRecepcion(registro, padre), m_proveedor(proveedor),
      m_codigoMovimiento(codigoMovimiento), m_sucursal(sucursal)
{
    Sistema::RelojDeArena reloj;
    m_articulo.setConexionActiva(Gestion());
    setObjectName(QStringLiteral("FRMArtRecCarga"));
    setWindowTitle(QStringLiteral("Recepción de  Artículos"));
    Campos::Campo descripcion = campo("TXTDescripcion", "", Tipo::Texto, true, 50);
    descripcion.enCelda = true;
    descripcion.celdas = 3;
    Campos::Campo talles = campo("TalleT", "", Tipo::Propio);
    // Hands the table the grid the base class has already made, so the field and `m_grillaTalles`
    // are the same widget.
    talles.crear = [this] { return m_grillaTalles; };
    talles.celdas = 6;
    Campos::Campo series = campo("TBLNumeroSerie", "", Tipo::Propio);
    series.crear = [this] { return m_grillaSeries; };
    series.celdas = 6;
    std::vector<Campos::Campo> campos = {
        campo("TXTArticulo", "A&rtículo", Tipo::Texto, false, 20),
        std::move(descripcion),
        campo("COMPresentacion", "&Prs.", Tipo::Combo),
        campo("COMDeposito", "&Depósito", Tipo::Combo, true),
        campo("TXTBultos", "&Bultos", Tipo::Numero),
        campo("TXTCantidad", "&Unidades", Tipo::Numero, true),
        campo("TXTPrecio", "Prec&io", Tipo::Numero),
        campo("TXTDescuento", "D&escuento", Tipo::Numero, true),
        campo("TXTInterno", "I.Intern&o", Tipo::Numero, true),
        campo("TXTPartida", "Par&tida", Tipo::Texto, false, 12),
        campo("TXTFecVtoDesp", "&Vto.", Tipo::Fecha, true),
        std::move(talles),
        campo("TXTCodInventario", "Código In&ventario", Tipo::Texto, false, 4),
        campo("TXTHumedad", "&Humedad", Tipo::Numero, true),
        campo("TXTDifPeso", "Dif. Peso", Tipo::Numero, true),
        campo("CHKCumplido", "Dar p&or cumplido este ítem", Tipo::Casilla),
        campo("TXTSerie", "Número", Tipo::Texto, false, 15, kCargaAutomatica),
        campo("TXTFechaVto", "Vencimiento", Tipo::Fecha, true, 0, kCargaAutomatica),
        campo("CMDEjecutar", "Pega&r", Tipo::Boton, true, 0, kCargaAutomatica),
        std::move(series),
    };
    // From here on `control<T>()` and `Control()` can be used; both go through this table.
    m_campos = std::make_unique<Campos::Tabla>(this, std::move(campos));
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(CMDAceptar);
    botones->addWidget(CMDCancelar);
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(m_campos->Disposicion());
    todo->addLayout(botones);

    // The order's limits are checked first for each size typed; the base stores the quantity only
    // when they let it pass.
    preparoGrillas([this](int talle, double cantidad) { return controloTalle(talle, cantidad); });
    RutinasGenerales::InicializoFormulario(this);
    QString usuario;
    // Read before the first `barrada()`, which looks up its positions in this string.
    m_opciones = RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("IR"), PerfilUsuario);
    ComboMultiColumna *deposito = preparoComunes();
    auto *presentacion = control<ComboMultiColumna>("COMPresentacion");
    RutinasDorsel::CargoComboTablas(*presentacion, QStringLiteral("01"), 2, 15, QString());
    control<EditNumero>("TXTDescuento")->setFmtDecDigits(2);
    // The internal tax is an amount per price, so it follows the price's decimals in the line's
    // currency.
    control<EditNumero>("TXTInterno")
        ->setFmtDecDigits(registro.Moneda == QLatin1String("L") ? DatosGenerales.DecimalPrecios
                                                                : DatosGenerales.DecimalPreciosME);
    // A double click on the due date of the lot or dispatch gives back the line's own.
    RutinasGenerales::PreparoFecha(
        *this, *control<EditFecha>("TXTFecVtoDesp"), CMDCancelar, Dialogos::Icono::Exclamacion,
        [this] { return QDate::fromString(m_registro.FecVtoDesp, QStringLiteral("ddMMyyyy")); });
    RutinasGenerales::PreparoFechasYNumeros(*this, *m_campos, CMDCancelar,
                                            Dialogos::Icono::Exclamacion);
    // These countries' prices carry no fixed internal tax.
    if (QStringList{QStringLiteral("P"), QStringLiteral("U"), QStringLiteral("R"),
                    QStringLiteral("B"), QStringLiteral("Z")}
            .contains(DatosGenerales.PAIS))
        m_campos->Oculto(QStringLiteral("TXTInterno"));
    if (Gestion().Talle) {
        // The units come from the sizes.
        control<EditNumero>("TXTBultos")->setEnabled(false);
        control<EditNumero>("TXTCantidad")->setEnabled(false);
    } else {
        m_campos->Oculto(QStringLiteral("TalleT"));
    }
    // Installations that keep an inventory code, the goods' humidity and weight difference, or
    // an NPI code on each line.
    const QString instalacion = DatosGenerales.NMOD.trimmed();
    // The same field serves for two codes: here it is relabelled and takes 15 characters in place
    // of 4, and `CodigoNPI` is the member shown and stored.
    if (instalacion == QLatin1String("ZAPU")) {
        m_campos->Etiqueta(QStringLiteral("TXTCodInventario"))->setText(QStringLiteral("&NPI"));
        control<QLineEdit>("TXTCodInventario")->setMaxLength(15);
    } else if (instalacion != QLatin1String("KOLM")) {
        m_campos->Oculto(QStringLiteral("TXTCodInventario"));
    }
    // The hidden fields are still filled from the record, and `Aceptar()` writes their values
    // back, so hiding them does not blank the line's figures.
    if (instalacion != QLatin1String("DULI")) {
        m_campos->Oculto(QStringLiteral("TXTHumedad"));
        m_campos->Oculto(QStringLiteral("TXTDifPeso"));
    }
    // A company that keeps no serial numbers keeps no lots either.
    if (!seriesYPartidas()) {
        for (const char *nombre :
             {"TBLNumeroSerie", "TXTSerie", "TXTFechaVto", "CMDEjecutar", "TXTPartida"})
            m_campos->Oculto(QString::fromLatin1(nombre));
        m_campos->Marco(QString::fromUtf8(kCargaAutomatica))->hide();
        // Disabled as well as hidden, because `controlo()` demands a lot whenever this field is
        // enabled, and hiding a widget does not disable it.
        control<QLineEdit>("TXTPartida")->setEnabled(false);
    }
    auto *articulo = control<QLineEdit>("TXTArticulo");
    RutinasGenerales::PongoAyudaBusqueda(QStringLiteral("A"), *articulo);
    m_consultaArticulo = std::make_unique<ConsultaArticuloItem>(
        *this, *articulo, QStringLiteral("RS"), [] { return ConsultaArticuloItem::Pedido{}; },
        [this] { m_leido = false; });
    // A typed change leaves `m_articulo` behind the field, so what asks for `m_leido` stops until
    // the code is read again. `textEdited` is not emitted by `setText()`, so `leoArticulo()` can
    // write the code back without undoing its own reading.
    connect(articulo, &QLineEdit::textEdited, this, [this] { m_leido = false; });
    // Fires on the user's choice alone; the constructor and `reinicioLinea()` assign the combo by
    // code and call `leoPresentacion()` themselves.
    connect(presentacion, &QComboBox::activated, this, [this] { leoPresentacion(); });
    // The sizes grid shows figures of the chosen deposit, so another deposit loads it again; the
    // quantities already typed go along in `m_tallesItem`.
    connect(deposito, &QComboBox::activated, this, [this] { cargoTalles(); });
    RutinasGenerales::AlDejarCampo(*Control(QStringLiteral("TXTBultos")),
                                   [this] { bultosAUnidades(); });
    // The double click forces the conversion even where leaving the packages field would respect
    // the units typed.
    AlDobleClic(Control(QStringLiteral("TXTCantidad")), [this] { bultosAUnidades(true); });
    RutinasGenerales::CalculadoraConClicDerecho(
        {Control(QStringLiteral("TXTBultos")), Control(QStringLiteral("TXTCantidad")),
         Control(QStringLiteral("TXTDescuento")), Control(QStringLiteral("TXTPrecio"))});
    auto *ejecutar = control<QPushButton>("CMDEjecutar");
    GrillasItem::ConectoCargaAutomatica(*control<QLineEdit>("TXTSerie"), *ejecutar);
    connect(ejecutar, &QPushButton::clicked, this, [this] { Ejecutar(); });
    // Lets `eventFilter()` see the keys of the price before the field does.
    control<EditNumero>("TXTPrecio")->installEventFilter(this);

    // The line as the window hands it.
    const RegistroItemRecepcion &r = registro;
    muestroComunes(*deposito);
    control<EditNumero>("TXTDescuento")->setValor(double(r.Descuento));
    control<EditNumero>("TXTInterno")->setValor(r.Interno);
    control<EditNumero>("TXTHumedad")->setValor(double(r.Humedad));
    control<EditNumero>("TXTDifPeso")->setValor(double(r.DifPeso));
    control<QLineEdit>("TXTPartida")->setText(r.Partida);
    control<EditFecha>("TXTFecVtoDesp")
        ->setValor(QDate::fromString(r.FecVtoDesp, QStringLiteral("ddMMyyyy")));
    control<QCheckBox>("CHKCumplido")->setChecked(r.Cumplido == QLatin1String("S"));
    control<QLineEdit>("TXTCodInventario")
        ->setText(instalacion == QLatin1String("ZAPU") ? r.CodigoNPI : r.CodInventario);
    // Price and discount open only for a line marked "N" whose user is not barred by option 5 or
    // 4; any other mark, an empty one included, keeps both closed.
    const bool libre = r.PrecioFijo == QLatin1String("N");
    control<EditNumero>("TXTPrecio")->setEnabled(libre && !barrada(5));
    control<EditNumero>("TXTDescuento")->setEnabled(libre && !barrada(4));
    // A line without presentation counts its packages as units.
    if (r.Presentacion.isEmpty())
        presentacion->setCurrentIndex(-1);
    else
        RutinasGenerales::AsignoCombo(*presentacion, r.Presentacion);
    // The combo was set by code, which does not fire `activated`.
    leoPresentacion();
    // Filled before `cargoTalles()` below, which hands them to the grid with the article's stock
    // figures.
    for (int t = 0; t < RegistroItemRecepcion::kTalles; ++t)
        m_tallesItem.talles[std::size_t(t)] = double(r.CantTalle[std::size_t(t)]);
    // The grid works on this array, so serials typed and then cancelled do not reach the record.
    m_series = r.GrillaSeries();
    if (!r.Articulo.isEmpty()) {
        // The article of a line already entered stays.
        control<QLineEdit>("TXTArticulo")->setEnabled(false);
        // Read directly and not through `leoArticulo()`, which could replace the description or
        // the tax and clear the article on its date check; the line must open as it was handed.
        m_leido = m_articulo.Leer(r.Articulo, false);
        if (m_leido) {
            abroSegunArticulo();
            leoImpuestos();
        }
    }
    // Option 13 overrides the values shown above: a line handed with a price of 120 shows 0, and
    // accepting it stores 0. It comes after the price and tax fields were opened, or they would
    // stay editable.
    if (barrada(13))
        for (const char *nombre : {"TXTPrecio", "TXTDescuento", "TXTInterno"}) {
            control<EditNumero>(nombre)->setValor(0);
            control<EditNumero>(nombre)->setEnabled(false);
        }
    // Only a line that comes from an order's item, is not a return and is not a price difference
    // can close that item. For the others the box is unticked and disabled, so `Aceptar()` stores
    // "N".
    const bool conOrden = !r.ItemOrden.isEmpty() && r.Signo != QLatin1String("S") &&
                          r.DiferenciaPrecio != QLatin1String("S");
    auto *cumplido = control<QCheckBox>("CHKCumplido");
    cumplido->setEnabled(conOrden && !barrada(9));
    if (conOrden)
        cumplido->setText(QStringLiteral("Dar p&or cumplido el ítem ") + r.ItemOrden);
    else
        cumplido->setChecked(false);
    // Needs article, deposit and sizes already in place, since it reads the three.
    cargoTalles();
    m_grillaSeries->Refresco();
    m_grillaSeries->setEnabled(usaSeries());
    m_campos->Marco(QString::fromUtf8(kCargaAutomatica))->setEnabled(usaSeries());
    // The height follows the grids shown: 640 with sizes and serials, 440 with sizes alone, 520
    // with serials alone and 320 with neither.
    resize(760, (Gestion().Talle ? 640 : 520) - (seriesYPartidas() ? 0 : 200));
}

FRMArtRecCarga::~FRMArtRecCarga() = default;

// Shows the dialog and answers how it ended: `Aceptado` when the line was stored, "Cancelar" from
// Escape or the button.
QString FRMArtRecCarga::Muestro(RegistroItemRecepcion &registro, const QString &proveedor,
                                const QString &codigoMovimiento, const QString &sucursal,
                                QWidget *padre)
{
    // Emptied first, so that an answer left by an earlier window does not pass for this one's when
    // the dialog is shut by its close box.
    CodigoConsulta.clear();
    FRMArtRecCarga dialogo(registro, proveedor, codigoMovimiento, sucursal, padre);
    dialogo.exec();
    return CodigoConsulta;
}

bool FRMArtRecCarga::seriesYPartidas()
{
    return DatosGenerales.HistorialSerie == QLatin1String("S");
}

// Decides whether serials are asked for, both when the grid is opened and when the count is
// checked, so the two agree. Without an article read it answers no, before looking at the
// article's mark.
bool FRMArtRecCarga::usaSeries() const
{
    return seriesYPartidas() && m_leido && m_articulo.NROSERIE() == QLatin1String("S") &&
           m_registro.DiferenciaPrecio != QLatin1String("S");
}

// Reads the article of the code in the field and brings the fields into line with it. `m_leido`
// falls at the start and rises only after a successful read, so each early return leaves the
// article as unread.
bool FRMArtRecCarga::leoArticulo()
{
    m_leido = false;
    auto *articulo = control<QLineEdit>("TXTArticulo");
    QString codigo = articulo->text().trimmed();
    if (codigo.isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("Articulo Inexistente"), Dialogos::Icono::Critico,
                         windowTitle());
        return false;
    }
    // A new line takes the article by any of its codes; one entered before keeps its number.
    if (articulo->isEnabled() ? !RutinasDorsel::BuscoCodigoEntidad(m_articulo, codigo, true)
                              : !m_articulo.Leer(codigo, true))
        return false;
    // The search may have found the article by another of its codes; from here the field holds the
    // code it came back with.
    articulo->setText(codigo);
    auto *descripcion = control<QLineEdit>("TXTDescripcion");
    // A description typed by the user survives only if the article allows changing it and the
    // field is not blank; otherwise the article's own replaces it.
    if (m_articulo.MODIFDESCR() != QLatin1String("S") || descripcion->text().trimmed().isEmpty())
        descripcion->setText(m_articulo.DESCRIP().trimmed());
    if (m_articulo.INTERNOFIJO() != QLatin1String("S"))
        control<EditNumero>("TXTInterno")->setValor(0);
    // An article tracked by its dispatch alone goes in under no lot.
    if (seriesYPartidas() && m_articulo.PARTIDA() != QLatin1String("S") &&
        m_articulo.DESPACHO() == QLatin1String("S"))
        control<QLineEdit>("TXTPartida")->setText(QStringLiteral("000000000000"));
    // Raised before `abroSegunArticulo()`, which treats the article's marks as unset while this is
    // false.
    m_leido = true;
    abroSegunArticulo();
    // A refusal for the accounting day undoes the reading: the code is cleared, and the second
    // `abroSegunArticulo()`, now with `m_leido` false, closes the fields the first one opened.
    if (!RutinasDorsel::ControloFechaPPP(m_articulo, m_registro.DiaContable())) {
        articulo->clear();
        m_leido = false;
        abroSegunArticulo();
        return false;
    }
    // Loaded once the article is accepted; `convierto()` works with these rates.
    leoImpuestos();
    return true;
}

// Opens or closes each field by the article's marks, the line's kind and the user's options. With
// no article read every mark counts as unset, so calling it again after a failed reading locks
// what depended on the article.
void FRMArtRecCarga::abroSegunArticulo()
{
    const auto marca = [this](const QString &valor) {
        return m_leido && valor == QLatin1String("S");
    };
    const bool diferencia = m_registro.DiferenciaPrecio == QLatin1String("S");
    control<QLineEdit>("TXTDescripcion")->setEnabled(marca(m_articulo.MODIFDESCR()));
    // Under option 13 the tax stays as the constructor closed it.
    if (!barrada(13))
        control<EditNumero>("TXTInterno")->setEnabled(marca(m_articulo.INTERNOFIJO()));
    // Without sizes, the units can be typed only for a double-measure article; for the rest they
    // come from packages times units per package. With sizes they stay locked, being the sum of
    // the grid.
    if (!Gestion().Talle)
        control<EditNumero>("TXTCantidad")->setEnabled(marca(m_articulo.DOBLEMED()));
    control<QLineEdit>("TXTPartida")
        ->setEnabled(seriesYPartidas() && marca(m_articulo.PARTIDA()) && !diferencia);
    auto *vence = control<EditFecha>("TXTFecVtoDesp");
    const bool vencimiento = marca(m_articulo.PARTIDA()) || marca(m_articulo.DESPACHO());
    // Emptied when it does not apply, so that a date typed for a previous article is not stored
    // with this one.
    if (!vencimiento || diferencia)
        vence->setValor(QDate());
    vence->setEnabled(vencimiento && !diferencia);
    m_grillaSeries->setEnabled(usaSeries());
    m_campos->Marco(QString::fromUtf8(kCargaAutomatica))->setEnabled(usaSeries());
    if (usaSeries())
        m_grillaSeries->setCeldaActual(0, 0);
}

// Starts the line again for an article just entered. It runs from Enter on the article and not
// from `controlo()`, which also reads the article but must leave the user's figures alone.
void FRMArtRecCarga::reinicioLinea()
{
    const RutinasGenerales::DecimalesEmpresa decimales = RutinasGenerales::DecimalesDeLaEmpresa();
    double interno = 0;
    if (m_articulo.INTERNOFIJO() == QLatin1String("S")) {
        interno = m_articulo.INTERNOVALOR();
        // The article keeps its tax in local currency.
        if (m_registro.Moneda == QLatin1String("E"))
            interno = RutinasDorsel::RedondeoPreciosME(
                m_registro.Cotizacion == 0 ? 0 : interno / m_registro.Cotizacion, decimales);
    }
    control<EditNumero>("TXTInterno")->setValor(interno);
    RutinasGenerales::AsignoCombo(*control<ComboMultiColumna>("COMPresentacion"),
                                  m_articulo.PRESCOMPRA().trimmed());
    leoPresentacion();
    control<EditFecha>("TXTFecVtoDesp")->setValor(QDate());
    control<QLineEdit>("TXTPartida")->clear();
    for (const char *nombre : {"TXTDescuento", "TXTBultos", "TXTCantidad", "TXTPrecio"})
        control<EditNumero>(nombre)->setValor(0);
    // The sizes go to 0 before `cargoTalles()` below, which would otherwise carry the previous
    // article's quantities into the new grid.
    m_tallesItem.talles.fill(0);
    m_tallesItem.unidades = m_tallesItem.bultos = 0;
    // The serials return to those the record holds, not to a blank grid.
    m_series = m_registro.GrillaSeries();
    m_grillaSeries->Refresco();
    cargoTalles();
    if (!barrada(13)) {
        propongoPrecio();
        return;
    }
    // An invoice received barred leaves price, discount and internal tax at 0.
    for (const char *nombre : {"TXTPrecio", "TXTDescuento", "TXTInterno"}) {
        control<EditNumero>(nombre)->setValor(0);
        control<EditNumero>(nombre)->setEnabled(false);
    }
}

// Puts packages times units per package into the units: 4 packages of 12.5 give 50. It does
// nothing until an article is read.
void FRMArtRecCarga::bultosAUnidades(bool siempre)
{
    if (!m_leido)
        return;
    auto *unidades = control<EditNumero>("TXTCantidad");
    // On an order's line with a double-measure article, units already present are a measure of
    // their own and are kept, unless the call forces the conversion.
    if (!siempre && unidades->Valor() != 0 && !m_registro.ItemOrden.isEmpty() &&
        m_articulo.DOBLEMED() == QLatin1String("S"))
        return;
    unidades->setValor(RutinasDorsel::RedondeoCantidades(control<EditNumero>("TXTBultos")->Valor() *
                                                             m_unidadesPorBulto,
                                                         RutinasGenerales::DecimalesDeLaEmpresa()));
    // Left selected, so that typing a measured quantity replaces the proposed one.
    unidades->selectAll();
}

// Checks one size's quantity against the order and, for a return, the stock. With 10 ordered and 4
// received, a return of 6 is refused for exceeding by 2; a reception of 7 is refused for exceeding
// by 1 only when option 8 bars it.
bool FRMArtRecCarga::controloTalle(int talle, double cantidad)
{
    const RutinasGenerales::DecimalesEmpresa decimales = RutinasGenerales::DecimalesDeLaEmpresa();
    const double q = RutinasDorsel::RedondeoCantidades(cantidad, decimales);
    const std::size_t t = std::size_t(talle);
    const double pedido = double(m_registro.PedidoTalle[t]);
    const double recibido = double(m_registro.RecibidoTalle[t]);
    const bool entrada = m_registro.Signo == QLatin1String("E");
    if (!m_registro.ItemOrden.isEmpty()) {
        if (!entrada && q > recibido) {
            Dialogos::MsgBox(QStringLiteral("Cantidad Excede Recibido de la Orden de Compra en: ") +
                                 QString::number(q - recibido),
                             Dialogos::Icono::Critico, windowTitle());
            return false;
        }
        // Rounded to the company's decimals, because the difference of two stored fractions can
        // miss the exact figure and refuse a quantity that just fits.
        const double pendiente = RutinasDorsel::RedondeoCantidades(pedido - recibido, decimales);
        if (entrada && barrada(8) && q > pendiente) {
            Dialogos::MsgBox(
                QStringLiteral("Cantidad Excede Pendiente de la Orden de Compra en: ") +
                    QString::number(q - pendiente),
                Dialogos::Icono::Critico, windowTitle());
            return false;
        }
    }
    // The stock question of a return; the reception's own options play no part in it.
    return entrada ||
           CargaMovimiento::ControloTalle(m_talles, talle, q, m_registro.Signo, {}, windowTitle(),
                                          QStringLiteral("Stock debajo de cero en:%1\nDesea "
                                                         "Continuar?"));
}

void FRMArtRecCarga::leoImpuestos()
{
    // Emptied before reading, so that no rate of the previous article remains.
    m_letras = {};
    m_tasas = {};
    QString caracter18, funcion;
    RutinasSarvel::LeoImpuesto(QStringLiteral("A") + m_articulo.IMPUESTOS().trimmed(), caracter18,
                               m_letras, m_tasas, false, funcion);
}

// Positions count from 1: with options "NNNNS", position 5 is barred. A position past the end
// gives an empty string, which is not "S", so a short or empty option string bars nothing there.
bool FRMArtRecCarga::barrada(int posicion) const
{
    return m_opciones.mid(posicion - 1, 1) == QLatin1String("S");
}

// Rounds by the line's currency, as the decimals of the price field are chosen, so the value set
// is one the field can show in full.
double FRMArtRecCarga::redondeo(double precio) const
{
    const RutinasGenerales::DecimalesEmpresa decimales = RutinasGenerales::DecimalesDeLaEmpresa();
    return m_registro.Moneda == QLatin1String("L")
               ? RutinasDorsel::RedondeoPrecios(precio, decimales)
               : RutinasDorsel::RedondeoPreciosME(precio, decimales);
}

// Converts a price with the rates read for this article, so `leoImpuestos()` has to run first.
// Direction "P" is used for the proposed price and "S" for the key handled in `eventFilter()`.
double FRMArtRecCarga::convierto(const QString &direccion, double precio) const
{
    const auto &tasas = m_tasas[RutinasDorsel::kColumnaArticulo];
    return RutinasDorsel::ConviertoPrecioImpuestos(DatosGenerales.PAIS, direccion, precio,
                                                   m_articulo.INTERNOFIJO().trimmed(), 0, tasas[1],
                                                   tasas[2], tasas[3]);
}

// Proposes the last purchase price in the line's currency, changed by the line's percentage: 200
// with 5 gives 210, with -5 gives 190. Rounding comes last, after the tax conversion, so that it
// happens once.
void FRMArtRecCarga::propongoPrecio()
{
    const double ultimo =
        m_registro.Moneda == QLatin1String("L") ? m_articulo.PRULTCPAML() : m_articulo.PRULTCPAME();
    double precio = ultimo * (1 + double(m_registro.PorcentajePrecio) / 100);
    if (DatosGenerales.PAIS == QLatin1String("P") && m_registro.PreciosConIva == QLatin1String("S"))
        precio = convierto(QStringLiteral("P"), precio);
    control<EditNumero>("TXTPrecio")->setValor(redondeo(precio));
}

// A refused quantity sends the user to the first quantity field that can be typed in; when both
// are locked, as with sizes, that is the sizes grid.
QString FRMArtRecCarga::focoCantidad() const
{
    for (const char *nombre : {"TXTBultos", "TXTCantidad"})
        if (Control(QString::fromLatin1(nombre))->isEnabled())
            return QString::fromLatin1(nombre);
    return QStringLiteral("TalleT");
}

// Asks for as many serials as `controlo()` will later count: packages when the presentation
// numbers by package, units otherwise.
void FRMArtRecCarga::Ejecutar()
{
    GrillasItem::CargaAutomatica(
        *control<QLineEdit>("TXTSerie"), *control<QPushButton>("CMDEjecutar"),
        *control<EditFecha>("TXTFechaVto"), *m_grillaSeries, m_series, *CMDAceptar,
        m_seriePorBulto ? control<EditNumero>("TXTBultos")->Valor()
                        : control<EditNumero>("TXTCantidad")->Valor());
}

bool FRMArtRecCarga::eventFilter(QObject *objeto, QEvent *evento)
{
    // Matches the typed text and not the key, so a capital "I" converts the price while a
    // lower-case one goes on to the field.
    if (evento->type() == QEvent::KeyPress && objeto == Control(QStringLiteral("TXTPrecio")) &&
        static_cast<QKeyEvent *>(evento)->text() == QLatin1String("I")) {
        auto *precio = control<EditNumero>("TXTPrecio");
        precio->setValor(redondeo(convierto(QStringLiteral("S"), precio->Valor())));
        RutinasGenerales::PasoSiguienteControl(this);
        // Swallows the key, so the letter does not reach the field after the conversion.
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

// Says where the focus goes after Enter: on to the next control, or staying when the work done
// here failed or has already placed it.
EfectoEnter FRMArtRecCarga::AlEnter(QWidget *control)
{
    // The parameter hides the member template of the same name, hence the `this->`.
    auto *txtArticulo = this->control<QLineEdit>("TXTArticulo");
    // The handling shared by the item dialogs goes first, and its answer, when it gives one,
    // settles the matter.
    if (const std::optional<EfectoEnter> efecto = GrillasItem::EnterComunItem(
            control, *m_consultaArticulo, *m_grillaSeries, *m_grillaTalles, txtArticulo))
        return *efecto;
    if (control == txtArticulo) {
        if (!leoArticulo())
            return EfectoEnter::Queda;
        reinicioLinea();
        return EfectoEnter::Siguiente;
    }
    if (control == CMDAceptar) {
        Aceptar();
        // `Aceptar()` has either closed the dialog or sent the focus to the field to mend, so
        // Enter must not move it on.
        return EfectoEnter::Queda;
    }
    return EfectoEnter::Siguiente;
}

// Runs the checks in order and answers the name of the control to mend at the first failure, or
// nothing when the line can be stored. Some failures give no message here and just move the focus,
// as with missing packages or a missing lot.
std::optional<QString> FRMArtRecCarga::controlo()
{
    const QString titulo = windowTitle();
    const auto refuso = [&titulo](const QString &texto, const QString &foco,
                                  Dialogos::Icono icono = Dialogos::Icono::Critico) {
        Dialogos::MsgBox(texto, icono, titulo);
        return std::optional<QString>(foco);
    };
    // The article is read again at each acceptance, even when already read, so the checks below
    // work on its current data.
    if (!leoArticulo())
        return QStringLiteral("TXTArticulo");
    if (control<ComboMultiColumna>("COMDeposito")->Valor().trimmed().isEmpty())
        return refuso(QStringLiteral("Depósito Inexistente."), QStringLiteral("COMDeposito"),
                      Dialogos::Icono::Informacion);
    const bool dobleMedida = m_articulo.DOBLEMED() == QLatin1String("S");
    // Recalculated here as well, since acceptance can come without the packages field having been
    // left, for example by the automatic one.
    if (!Gestion().Talle && !dobleMedida)
        control<EditNumero>("TXTCantidad")
            ->setValor(RutinasDorsel::RedondeoCantidades(control<EditNumero>("TXTBultos")->Valor() *
                                                             m_unidadesPorBulto,
                                                         RutinasGenerales::DecimalesDeLaEmpresa()));
    // Taken after the recalculation above. With 0 units, the checks of packages, serials, order,
    // stock and lot are skipped; article, deposit and installation GISP's still apply.
    const double unidades = control<EditNumero>("TXTCantidad")->Valor();
    const double bultos = control<EditNumero>("TXTBultos")->Valor();
    if (unidades != 0 && bultos == 0 && dobleMedida)
        return QStringLiteral("TXTBultos");
    const bool diferencia = m_registro.DiferenciaPrecio == QLatin1String("S");
    if (unidades != 0 && usaSeries()) {
        // Three packages of 12 units need 3 serials when the presentation numbers by package, and
        // 36 when it does not.
        const double n = m_seriePorBulto ? bultos : unidades;
        if (n > RegistroItemRecepcion::kSeries)
            return refuso(QStringLiteral("La Cantidad ingresada no puede superar el valor de 40."),
                          focoCantidad());
        // The count must match exactly, so serials left over from a larger quantity are refused as
        // much as missing ones.
        if (CargaMovimiento::CuentoSeries(m_series) != n)
            return refuso(QStringLiteral("Números de serie Ingresados No coinciden con la "
                                         "cantidad."),
                          QStringLiteral("TBLNumeroSerie"));
    }
    // With sizes each size was checked as it was typed.
    if (unidades != 0 && !diferencia && !Gestion().Talle) {
        // The order's limits compare packages, while the stock check further down uses units.
        const bool entrada = m_registro.Signo == QLatin1String("E");
        if (!m_registro.ItemOrden.isEmpty()) {
            if (!entrada && bultos > m_registro.BultRecibidos)
                return refuso(
                    QStringLiteral("Cantidad Excede Recibido de la Orden de Compra en: ") +
                        QString::number(bultos - m_registro.BultRecibidos),
                    focoCantidad());
            const RutinasGenerales::DecimalesEmpresa decimales =
                RutinasGenerales::DecimalesDeLaEmpresa();
            // With 100 packages ordered and 40 received, 60 are pending. At WIMK an article with
            // 10 percent raises that to 66, so under option 8 a reception of 67 is refused for
            // exceeding by 1. The percentage applies to what is pending, not to the whole order,
            // and a text that is not a number counts as 0.
            double pendiente = RutinasDorsel::RedondeoCantidades(
                m_registro.BultPedidos - m_registro.BultRecibidos, decimales);
            // This installation keeps on each article, in percent, how much more than ordered
            // it takes in.
            if (DatosGenerales.NMOD.trimmed() == QLatin1String("WIMK"))
                pendiente = RutinasDorsel::RedondeoCantidades(
                    pendiente * (100 + m_articulo.AUXILIAR3().trimmed().toDouble()) / 100,
                    decimales);
            if (entrada && barrada(8) && bultos > pendiente)
                return refuso(
                    QStringLiteral("Cantidad Excede Pendiente de la Orden de Compra en: ") +
                        QString::number(bultos - pendiente),
                    focoCantidad());
        }
        // A return takes the units out of the deposit: they must be there.
        if (!entrada && !RutinasDorsel::ControloStockDisponible(
                            QStringLiteral("R"), m_articulo,
                            control<ComboMultiColumna>("COMDeposito")->Valor().trimmed(), {}, {},
                            -1, unidades, DatosGenerales.VariosPPP, DatosGenerales.StockFact,
                            QStringLiteral("N"), QStringLiteral("N")))
            return focoCantidad();
    }
    // The field's state carries the rule: `abroSegunArticulo()` opens it for articles kept by lot,
    // and an open field may not be left blank on a line with units.
    auto *partida = control<QLineEdit>("TXTPartida");
    if (unidades != 0 && !diferencia && partida->isEnabled() && partida->text().trimmed().isEmpty())
        return QStringLiteral("TXTPartida");
    // This installation's articles may be disabled, or reserved to its own system's movement
    // codes.
    if (DatosGenerales.NMOD.trimmed() == QLatin1String("GISP") &&
        !CargaMovimiento::ControloArticuloGisp(
            m_articulo.FECINHAB(), QStringLiteral("WSCODIGOSRECEPCION"), m_codigoMovimiento,
            m_articulo.MARCA().trimmed(), m_sucursal, titulo))
        return QStringLiteral("TXTArticulo");
    return std::nullopt;
}

void FRMArtRecCarga::reject()
{
    // When `Cancelo()` answers true the cancelling ends there and the dialog stays open; otherwise
    // the base writes the answer and closes.
    if (!m_consultaArticulo->Cancelo())
        DialogoItemRecepcion::reject();
}

// Stores the line when all checks pass; otherwise it moves the focus and leaves the record's line
// as it was.
void FRMArtRecCarga::Aceptar()
{
    // Once a line has been accepted the window is disabled, so a second call, such as a queued
    // automatic one, does not store it again.
    if (!isEnabled())
        return;
    if (const std::optional<QString> foco = controlo()) {
        RutinasGenerales::DoyFoco(Control(*foco));
        return;
    }
    // Comes after `controlo()`, which asks several fields whether they are enabled; the children
    // of a disabled window answer that they are not.
    setEnabled(false);
    RegistroItemRecepcion &r = m_registro;
    const bool npi = DatosGenerales.NMOD.trimmed() == QLatin1String("ZAPU");
    const QString inventario = control<QLineEdit>("TXTCodInventario")->text().trimmed();
    // The shared field goes to one member: `CodigoNPI` here at ZAPU, `CodInventario` below
    // elsewhere. The other keeps what the record had.
    if (npi)
        r.CodigoNPI = inventario;
    r.Articulo = control<QLineEdit>("TXTArticulo")->text().trimmed();
    r.Descripcion = control<QLineEdit>("TXTDescripcion")->text().trimmed();
    r.Presentacion = control<ComboMultiColumna>("COMPresentacion")->Valor().trimmed();
    r.Deposito = control<ComboMultiColumna>("COMDeposito")->Valor().trimmed();
    r.Descuento = float(control<EditNumero>("TXTDescuento")->Valor());
    r.Cantidad = control<EditNumero>("TXTCantidad")->Valor();
    r.Bultos = control<EditNumero>("TXTBultos")->Valor();
    r.Precio = control<EditNumero>("TXTPrecio")->Valor();
    r.Partida = control<QLineEdit>("TXTPartida")->text().trimmed();
    const QDate vence = control<EditFecha>("TXTFecVtoDesp")->Valor();
    // Stored as day, month and year without separators, 3 February 2025 being "03022025", the same
    // format the constructor reads; an empty date is stored as empty text.
    r.FecVtoDesp = vence.isValid() ? vence.toString(QStringLiteral("ddMMyyyy")) : QString();
    r.Interno = control<EditNumero>("TXTInterno")->Valor();
    // Sizes are taken from row 0 of the grid's array, where size `t` sits in column `t + 1`, so
    // size 0 is in column 1.
    for (int t = 0; t < RegistroItemRecepcion::kTalles; ++t)
        r.CantTalle[std::size_t(t)] = float(ApoyoRutinas::Numero(m_talles.grilla, 0, t + 1));
    r.TomoSeries(m_series);
    r.Cumplido =
        control<QCheckBox>("CHKCumplido")->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    if (!npi)
        r.CodInventario = inventario;
    r.Humedad = float(control<EditNumero>("TXTHumedad")->Valor());
    r.DifPeso = float(control<EditNumero>("TXTDifPeso")->Valor());
    // Set before `accept()`, so that `Muestro()` finds it when `exec()` returns.
    CodigoConsulta = RegistroItemRecepcion::Aceptado;
    accept();
}

/*
 * Edits one item of an import order: its article, the quantities ordered, to receive and received,
 * the price, the tariff position and the supplier's purchase order. m_item holds the quantities
 * and sizes, and muestroCantidades copies its quantities to the fields. Totalizo works the other
 * way, computing the total from the units to receive and the price on screen. Choosing an article
 * resets the quantities and rebuilds the size grid, and each size typed passes through tomoTalle.
 * Aceptar runs controlo first, then gathers the fields into m_item, copies it to the record and
 * leaves its answer in CodigoConsulta.
 */
#include "FRMArticulosCarga.h"

#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "DialogoImportacion.h"
#include "Dialogos.h"
#include "EditNumero.h"
#include "FRMConsVarias.h"
#include "GrillaArreglo.h"
#include "GrillasItem.h"
#include "ParametrosConsulta.h"
#include "RutinasDorselEntidades.h"
#include "RutinasDorselListas.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGrillaArreglo.h"
#include "RutinasPemrinConsultas.h"
#include "TablasBusquedas.h"
#include "TablasCombos.h"
#include "TablasFilas.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using OrdenesImportacion::ItemOrdenImportacion;
using RutinasImportacion::Clase;
using RutinasImportacion::kTalles;

namespace {

// Row numbers of m_talles. Column 0 holds the row's caption, so size t, counted from 0, sits in
// column t + 1. tomoTalle uses the first and last names as its row limits, so the order matters.
enum FilaTalles { kPedido, kARecibir, kRecibido };

Campos::Campo campoItem(const char *nombre, const char *etiqueta, Campos::Tipo tipo,
                        const char *marco = "", bool alLado = false, int largo = 0)
{
    Campos::Campo c = Campos::Abierto(nombre, etiqueta, tipo, "", largo, alLado);
    c.marco = QString::fromUtf8(marco);
    return c;
}

QLabel *importeItem(const char *nombre)
{
    auto *l = new QLabel;
    l->setObjectName(QString::fromLatin1(nombre));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(110);
    return l;
}

Campos::Campo etiquetaItem(const char *nombre, bool alLado)
{
    Campos::Campo c = campoItem(nombre, "", Campos::Tipo::Propio, "", alLado);
    // The lambda keeps the pointer and not the text, and it runs later, when the table creates its
    // widgets. The name must therefore outlive this call, as the string literals used here do.
    c.crear = [nombre] { return importeItem(nombre); };
    return c;
}

// A caption and its amount, one cell each.
void importeConTitulo(std::vector<Campos::Campo> &campos, const char *nombre, const char *titulo,
                      bool alLado)
{
    Campos::Campo rotulo = campoItem("", titulo, Campos::Tipo::Rotulo, "", alLado);
    // The caption takes the amount's name with its first three letters replaced, so "LBLTotalME"
    // gets "RTLTotalME" and each caption has a name of its own.
    rotulo.nombre = QStringLiteral("RTL") + QString::fromLatin1(nombre).mid(3);
    campos.push_back(std::move(rotulo));
    Campos::Campo importe = etiquetaItem(nombre, true);
    importe.enCelda = true;
    campos.push_back(std::move(importe));
}

// The import settings: attributable values 2 to 5 from the article's auxiliary field their
// digit names, and whether articles without dispatches are refused (so when there is no row).
struct OpcionesImportacionItem
{
    // The settings text is read by position, counted from 0. Characters 2 to 5 serve the
    // attributable values of the same number and character 6 the dispatch rule.
    QString funcion;
    bool sinDespachoRechazado() const
    {
        // With no text at all the answer is yes. Otherwise only an "S" in position 6 refuses, so a
        // text too short to reach it does not.
        return funcion.isEmpty() || funcion.mid(6, 1) == QLatin1String("S");
    }
    int auxiliarDe(int valor) const
    {
        // With "0031020", value 2 finds "3" and uses AUXILIAR3, value 3 finds "1" and value 5
        // finds "2"; value 4 finds "0" and gets 0, which means no auxiliary field. A position past
        // the end gives empty text and also 0.
        const QString d = funcion.mid(valor, 1);
        return d >= QLatin1String("1") && d <= QLatin1String("4") && d.size() == 1 ? d.toInt() : 0;
    }
};

OpcionesImportacionItem opcionesImportacionItem()
{
    return {RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00120"))};
}

} // namespace

// Fills the fields before connecting the signals that react to changes, so showing a stored item
// does not set off recalculations. The derived state is then worked out by explicit calls.
FRMArticulosCarga::FRMArticulosCarga(ItemOrdenImportacion &registro, QWidget *padre)
    : QDialog(padre), m_registro(registro), m_item(registro.item), m_talles(3, kTalles + 1),
      m_grillaTalles(new GrillaArreglo), CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    using Campos::Tipo;
    // Both entities need their connection before the first read, and the article may already be
    // read further down in this constructor.
    m_articulo.setConexionActiva(Gestion());
    m_proveedor.setConexionActiva(Gestion());
    setObjectName(QStringLiteral("FRMArticulosCarga"));
    setWindowTitle(QStringLiteral("Artículos"));
    m_grillaTalles->setObjectName(QStringLiteral("TalleT"));
    Campos::Campo descripcion = campoItem("TXTDescripcion", "", Tipo::Texto, "", true, 50);
    descripcion.enCelda = true;
    descripcion.celdas = 3;
    Campos::Campo talles = campoItem("TalleT", "", Tipo::Propio);
    talles.crear = [this] { return m_grillaTalles; };
    talles.celdas = 6;
    Campos::Campo razon = etiquetaItem("LBLRazonSocial", true);
    razon.enCelda = true;
    razon.celdas = 3;
    std::vector<Campos::Campo> campos = {
        campoItem("TXTArticulo", "A&rtículo", Tipo::Texto, "", false, 20),
        std::move(descripcion),
        campoItem("COMPresentacion", "&Prs.", Tipo::Combo),
        std::move(talles),
        campoItem("TXTCantidad", "&Unidades", Tipo::Numero, "Pedido"),
        campoItem("TXTBultos", "&Bultos", Tipo::Numero, "Pedido"),
        campoItem("TXTCantidadAR", "Unidades", Tipo::Numero, "A Recibir", true),
        campoItem("TXTBultosAR", "Bultos", Tipo::Numero, "A Recibir"),
        campoItem("TXTCantidadR", "Unidades", Tipo::Numero, "Recibido", true),
        campoItem("TXTBultosR", "Bultos", Tipo::Numero, "Recibido"),
        campoItem("TXTPrecio", "Precio", Tipo::Numero, "Precio &FOB/CIF"),
        campoItem("TXTValorArib2", "Valor Atribuible 2", Tipo::Numero),
        campoItem("TXTValorArib3", "Valor Atribuible &3", Tipo::Numero, "", true),
        campoItem("TXTValorArib4", "Valor Atribuible &4", Tipo::Numero),
        campoItem("TXTValorArib5", "Valor Atribuible &5", Tipo::Numero, "", true),
        campoItem("COMPosicion", "Po&sición Arancelaria", Tipo::Combo),
        campoItem("TXTDerechos", "&Derechos", Tipo::Numero),
        campoItem("TXTEstadisticas", "&Estadisticas", Tipo::Numero, "", true),
        campoItem("TXTObservaciones", "&Observaciones", Tipo::Texto, "", false, 30),
        campoItem("TXTProveedor", "Pr&oveedor", Tipo::Texto, "", false, 7),
        std::move(razon),
        campoItem("TXTOrdenCompraS", "Or&den de Compra", Tipo::Texto, "", false, 4),
        campoItem("TXTOrdenCompra", "", Tipo::Texto, "", true, 8),
    };
    // Each pass adds one line, with the total on the left and the calculated amount beside it. The
    // joined caption is a temporary that ends with the call, while the label names are literals
    // that etiquetaItem's lambda can hold.
    for (const auto &[total, calculado, moneda] :
         {std::tuple{"LBLTotal", "LBLCalculado", ""},
          std::tuple{"LBLTotalME", "LBLCalculadoME", " M.E."},
          std::tuple{"LBLTotalML", "LBLCalculadoML", " M.L."}}) {
        importeConTitulo(campos, total, QByteArray(QByteArray("TOTAL") + moneda).constData(),
                         false);
        importeConTitulo(campos, calculado,
                         QByteArray(QByteArray("CALCULADO") + moneda).constData(), true);
    }
    // From here on the fields can be looked up by name. The local campos has been moved from and
    // must not be used again.
    m_campos = std::make_unique<Campos::Tabla>(this, std::move(campos));
    DialogoImportacion::Armo(*this, *m_campos, *CMDAceptar, *CMDCancelar, [this] { Aceptar(); });

    GrillasItem::ArmoTalles(*m_grillaTalles, m_talles, kTalles);
    m_grillaTalles->setMinimumHeight(140);
    m_talles(kPedido, 0) = QStringLiteral("Pedido");
    m_talles(kARecibir, 0) = QStringLiteral("A Recibir");
    m_talles(kRecibido, 0) = QStringLiteral("Recibido");
    // The window title is part of the name the grid's layout is kept under, so changing the title
    // also changes that name. Loading and the grid's menu must use the same one.
    const QString layout = windowTitle() + QStringLiteral(" Items Items Talles");
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_grillaTalles, layout);
    RutinasGrilla::FiltroNumericoEnCeldas(*m_grillaTalles);
    RutinasGrilla::ConectoMenuGrilla(*this, *m_grillaTalles, layout);
    // Sizes typed in the grid arrive through tomoTalle, which keeps m_item, the quantity fields
    // and the totals in step with the cells.
    m_grillaTalles->setControlCelda(
        [this](int fila, int columna, QString &t) { return tomoTalle(fila, columna, t); });
    RutinasGenerales::InicializoFormulario(this);

    const auto decimales = [this](const char *campo, int d) { numero(campo)->setFmtDecDigits(d); };
    for (const char *c : {"TXTCantidad", "TXTCantidadAR", "TXTCantidadR"})
        decimales(c, DatosGenerales.DecimalCantidades);
    for (const char *c : {"TXTBultos", "TXTBultosAR", "TXTBultosR"})
        decimales(c, DatosGenerales.DecimalBultos);
    decimales("TXTPrecio", DatosGenerales.DecimalPreciosImp);
    for (const char *c : {"TXTValorArib2", "TXTValorArib3", "TXTValorArib4", "TXTValorArib5"})
        decimales(c, DatosGenerales.DecimalCantidadesImp);
    decimales("TXTDerechos", 2);
    decimales("TXTEstadisticas", 2);
    auto *presentacion = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMPresentacion"));
    auto *posicion = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMPosicion"));
    // The lists are loaded before any code is assigned to them; an empty list would have nothing
    // to select.
    RutinasDorsel::CargoComboTablas(*presentacion, QStringLiteral("01"), 2, 15, QString());
    RutinasDorsel::CargoComboTablas(*posicion, QStringLiteral("68"), 15, 30, QString());
    QList<QWidget *> numericos;
    // The list comes from the field definitions, so a numeric field added to the table gets the
    // calculator without a change here.
    for (const Campos::Campo &c : m_campos->Definiciones())
        if (c.tipo == Tipo::Numero)
            numericos << m_campos->Control(c.nombre);
    RutinasGenerales::CalculadoraConClicDerecho(numericos);

    // The item as the window hands it.
    const RutinasImportacion::ArticuloImportacion &a = m_item;
    m_campos->setValor(QStringLiteral("TXTArticulo"), a.articulo);
    m_campos->setValor(QStringLiteral("TXTDescripcion"), a.descripcion);
    numero("TXTPrecio")->setValor(a.precio);
    // The fields are numbered from 2 and the array from 0: index 0 goes to TXTValorArib2 and index
    // 3 to TXTValorArib5. Aceptar reads them back with the same shift.
    for (int v = 0; v < 4; ++v)
        numero(QStringLiteral("TXTValorArib%1").arg(v + 2).toLatin1().constData())
            ->setValor(a.valorAtribuible[static_cast<std::size_t>(v)]);
    if (!a.posicion.trimmed().isEmpty())
        RutinasGenerales::AsignoCombo(*posicion, a.posicion.trimmed());
    numero("TXTDerechos")->setValor(a.derecho);
    numero("TXTEstadisticas")->setValor(a.estadistica);
    m_campos->setValor(QStringLiteral("TXTObservaciones"), a.observaciones);
    m_campos->setValor(QStringLiteral("TXTProveedor"), a.proveedor);
    m_campos->Control<QLabel>(QStringLiteral("LBLRazonSocial"))->setText(a.razonSocial);
    // The purchase order is one text with the branch in its first four characters: "000100001234"
    // is split into "0001" and "00001234".
    m_campos->setValor(QStringLiteral("TXTOrdenCompraS"), a.ordenCompra.left(4).trimmed());
    m_campos->setValor(QStringLiteral("TXTOrdenCompra"), a.ordenCompra.mid(4).trimmed());
    if (!a.presentacion.trimmed().isEmpty())
        RutinasGenerales::AsignoCombo(*presentacion, a.presentacion.trimmed());
    const QString codigo = a.articulo.trimmed();
    if (!codigo.isEmpty()) {
        // An article that reads is fixed for this item and its code is closed. If the read fails
        // the code stays open, so another can be typed.
        if (m_articulo.Leer(codigo)) {
            m_articuloLeido = true;
            m_campos->Control(QStringLiteral("TXTArticulo"))->setEnabled(false);
            m_campos->Control(QStringLiteral("TXTDescripcion"))
                ->setEnabled(m_articulo.MODIFDESCR() == QLatin1String("S"));
        }
        // Runs even when the article could not be read, because the units per package depend on
        // the presentation alone. An item without a code gets this from LeoArticulo.
        leoPresentacion();
    } else if (posicion->currentIndex() < 0 && posicion->count() > 0) {
        // Only an item without an article starts on the first position. An item with a code keeps
        // what the assignment above left, and controlo refuses it if nothing is selected.
        posicion->setCurrentIndex(0);
    }
    // The order matters: the grid depends on m_articuloLeido, and Totalizo reads the units to
    // receive from the field that muestroCantidades has just filled.
    armoGrillaTalles();
    muestroCantidades();
    Totalizo();

    RutinasGenerales::AlDejarCampo(*numero("TXTPrecio"), [this] { Totalizo(); });
    for (const char *c : {"TXTArticulo", "TXTProveedor"}) {
        auto *campo = m_campos->Control<QLineEdit>(QString::fromLatin1(c));
        const QString tipo = QLatin1String(c) == QLatin1String("TXTArticulo") ? QStringLiteral("A")
                                                                              : QStringLiteral("P");
        // The field and the type are captured by value because the lambda runs long after the loop
        // has ended. An empty code is left empty and not completed.
        RutinasGenerales::AlDejarCampo(*campo, [campo, tipo] {
            if (!campo->text().trimmed().isEmpty())
                RutinasSarvel::CompletoCodigoNiveles(*campo, tipo);
        });
    }
    for (const auto &orden : {std::pair{"TXTOrdenCompraS", 4}, std::pair{"TXTOrdenCompra", 8}}) {
        auto *campo = m_campos->Control<QLineEdit>(QString::fromLatin1(orden.first));
        const int digitos = orden.second;
        RutinasGenerales::AlDejarCampo(*campo, [this, campo, digitos] {
            // Leaving the field for the cancel button keeps the text as typed. controlo pads both
            // parts again, so acceptance does not depend on this step.
            if (QApplication::focusWidget() != CMDCancelar)
                campo->setText(OrdenesImportacion::RellenoCeros(campo->text(), digitos));
        });
    }
    // The lookups by the right button; a code chosen acts as Enter.
    for (const auto &[campo, tipo, forma] :
         {std::tuple{"TXTArticulo", "A", "FRMConsulta"},
          std::tuple{"TXTProveedor", "P", "FRMConsultaProveedores"}}) {
        auto *texto = m_campos->Control<QLineEdit>(QString::fromLatin1(campo));
        AlClicDerecho(texto, [this, texto, t = QString::fromLatin1(tipo),
                              f = QString::fromLatin1(forma)](Qt::KeyboardModifiers) {
            // The order of the conditions matters. AlEnter reads the article and sets its
            // quantities to zero, so it must not run when the lookup returns false. If the code is
            // then refused, the focus stays on the field.
            if (texto->isEnabled() && RutinasPemrin::ConsultoGeneral(*texto, t, f) &&
                AlEnter(texto) != EfectoEnter::Queda)
                RutinasGenerales::PasoSiguienteControl(this);
        });
    }
    // The supplier's purchase orders on either order field; the order chosen acts as Enter.
    for (const char *c : {"TXTOrdenCompraS", "TXTOrdenCompra"}) {
        auto *campo = m_campos->Control<QLineEdit>(QString::fromLatin1(c));
        AlClicDerecho(campo, [this, campo](Qt::KeyboardModifiers) {
            // The field is closed while the lookup is open and opened again before the empty
            // answer is tested, so leaving without a choice does not leave it closed.
            campo->setEnabled(false);
            const QString orden =
                FRMConsVarias::Consulto(this, QStringLiteral("OC"), texto("TXTProveedor"));
            campo->setEnabled(true);
            if (orden.trimmed().isEmpty())
                return;
            // The chosen order fills both parts whichever field was clicked. Focus then goes to
            // the second one, so that the step forward leaves the pair behind.
            m_campos->setValor(QStringLiteral("TXTOrdenCompraS"), orden.left(4));
            m_campos->setValor(QStringLiteral("TXTOrdenCompra"), orden.mid(4).trimmed());
            m_campos->Control(QStringLiteral("TXTOrdenCompra"))->setFocus(Qt::OtherFocusReason);
            RutinasGenerales::PasoSiguienteControl(this);
        });
    }
    // Connected after the stored presentation was assigned, which is why the constructor calls
    // leoPresentacion itself.
    connect(presentacion, &QComboBox::currentIndexChanged, this, [this] { leoPresentacion(); });
    // activated answers to the user's choice alone, so the rates stored with the item stay as they
    // are when the dialog opens and are replaced when another position is picked.
    connect(posicion, &QComboBox::activated, this, [this, posicion] {
        const auto tasas = OrdenesImportacion::TasasDePosicion(posicion->Valor());
        numero("TXTDerechos")->setValor(tasas.derecho);
        numero("TXTEstadisticas")->setValor(tasas.estadistica);
    });
}

FRMArticulosCarga::~FRMArticulosCarga() = default;

QString FRMArticulosCarga::Muestro(ItemOrdenImportacion &registro, QWidget *padre)
{
    return DialogoImportacion::Muestro<FRMArticulosCarga>(registro, padre);
}

// Callers use the result without testing it, so the name has to be that of a numeric field in the
// table built by the constructor.
EditNumero *FRMArticulosCarga::numero(const char *nombre) const
{
    return m_campos->Control<EditNumero>(QString::fromLatin1(nombre));
}

QString FRMArticulosCarga::texto(const char *nombre) const
{
    return m_campos->Valor(QString::fromLatin1(nombre)).toString().trimmed();
}

void FRMArticulosCarga::leoPresentacion()
{
    const QString codigo =
        m_campos->Control<ComboMultiColumna>(QStringLiteral("COMPresentacion"))->Valor().trimmed();
    QString nombre;
    QString funcion;
    RutinasSarvel::LeoPresentacion(codigo, nombre, m_unidadesPorBulto, false, funcion);
    // A presentation without units counts as one unit per package.
    if (m_unidadesPorBulto == 0)
        m_unidadesPorBulto = 1;
    // An "S" in position 30, counted from 0, makes serial numbers go by package. controlo then
    // counts 10 packages of 12 units as 10 serials and not 120. A shorter text means by unit.
    m_seriesPorBulto = funcion.mid(30, 1) == QLatin1String("S");
}

// The sizes of the article's curve over the item's quantities; an article without a curve of
// names leaves the grid closed, and its quantities are typed in their own fields.
void FRMArticulosCarga::armoGrillaTalles()
{
    // Starts at column 1 to keep the row captions. Clearing first removes the sizes of an article
    // chosen before, also when the new one has no curve.
    for (int f = 0; f < 3; ++f)
        for (int c = 1; c <= kTalles; ++c)
            m_talles(f, c).clear();
    const std::optional<QStringList> rotulos =
        m_articuloLeido ? OrdenesImportacion::RotulosDeCurva(m_articulo.CODTALLE()) : std::nullopt;
    m_grillaTalles->setEnabled(rotulos.has_value());
    const bool porTalles = rotulos.has_value();
    // Quantities have one way in at a time: with a curve the six fields close and show the sums of
    // the grid, without one the grid closes and they are typed.
    for (const char *c :
         {"TXTCantidad", "TXTBultos", "TXTCantidadAR", "TXTBultosAR", "TXTCantidadR", "TXTBultosR"})
        numero(c)->setEnabled(!porTalles);
    if (!porTalles) {
        m_grillaTalles->Refresco();
        return;
    }
    // A size with quantity 0 is shown as a blank cell.
    const auto celda = [](double v) {
        return v != 0 ? RutinasGenerales::TextoNumero(v) : QString();
    };
    for (int t = 0; t < kTalles; ++t) {
        // value returns empty text past the end of the list, so a curve with fewer than kTalles
        // names leaves the remaining columns blank.
        if (rotulos->value(t).isEmpty())
            continue;
        const auto i = static_cast<std::size_t>(t);
        m_talles(kPedido, t + 1) = celda(m_item.talles[i]);
        m_talles(kARecibir, t + 1) = celda(m_item.tallesARecibir[i]);
        m_talles(kRecibido, t + 1) = celda(m_item.tallesRecibidos[i]);
    }
    GrillasItem::MuestroTalles(*m_grillaTalles, kTalles, *rotulos);
}

// Copies from m_item to the fields and not back. A quantity typed in a field reaches m_item in
// Aceptar, so calling this earlier replaces it with the value m_item holds.
void FRMArticulosCarga::muestroCantidades()
{
    numero("TXTCantidad")->setValor(m_item.cantidadPedida);
    numero("TXTBultos")->setValor(m_item.bultosPedidos);
    numero("TXTCantidadAR")->setValor(m_item.cantidadARecibir);
    numero("TXTBultosAR")->setValor(m_item.bultosARecibir);
    numero("TXTCantidadR")->setValor(m_item.cantidadRecibida);
    numero("TXTBultosR")->setValor(m_item.bultosRecibidos);
}

// Takes one typed cell and brings everything that depends on it up to date. Typing 10, 20 and 5 in
// the ordered row gives 35 units and 35 packages; on a new item the same 35 also become the
// quantity to receive. Returns false for the caption column and for cells outside the grid.
bool FRMArticulosCarga::tomoTalle(int fila, int columna, const QString &texto)
{
    if (fila < kPedido || fila > kRecibido || columna < 1 || columna > kTalles)
        return false;
    m_talles(fila, columna) = texto;
    const auto suma = [this](int f) {
        double s = 0;
        for (int c = 1; c <= kTalles; ++c)
            s += RutinasGenerales::ConviertoNumero(m_talles(f, c));
        return RutinasImportacion::Redondeo(s, Clase::Cantidades);
    };
    const auto copio = [this](int f, std::array<double, kTalles> &destino) {
        for (int c = 1; c <= kTalles; ++c)
            destino[static_cast<std::size_t>(c - 1)] =
                RutinasGenerales::ConviertoNumero(m_talles(f, c));
    };
    if (fila == kPedido) {
        // With sizes, units and packages are the same figure, here and in the other two rows.
        m_item.cantidadPedida = m_item.bultosPedidos = suma(kPedido);
        // A new item receives what it orders, size by size.
        if (m_registro.modo == QLatin1String("N")) {
            // Each change in the ordered row copies it whole, so sizes to receive that differ have
            // to be typed after the ordered ones.
            for (int c = 1; c <= kTalles; ++c)
                m_talles(kARecibir, c) = m_talles(kPedido, c);
            m_item.cantidadARecibir = m_item.bultosARecibir = suma(kPedido);
        }
    } else if (fila == kARecibir) {
        m_item.cantidadARecibir = m_item.bultosARecibir = suma(kARecibir);
    } else {
        m_item.cantidadRecibida = m_item.bultosRecibidos = suma(kRecibido);
    }
    // All three rows are copied whichever was edited, because a change in the ordered row may also
    // have rewritten the row to receive.
    copio(kPedido, m_item.talles);
    copio(kARecibir, m_item.tallesARecibir);
    copio(kRecibido, m_item.tallesRecibidos);
    m_grillaTalles->Refresco();
    // Must come before Totalizo, which reads the units to receive from the field and not from
    // m_item.
    muestroCantidades();
    // The totals follow the units to receive however they change.
    Totalizo();
    return true;
}

// Loads the article typed and fills the item with its values. A refused code returns false before
// anything in the item changes; an accepted one starts the quantities from zero, even if it is the
// same code again.
bool FRMArticulosCarga::LeoArticulo()
{
    auto *campo = m_campos->Control<QLineEdit>(QStringLiteral("TXTArticulo"));
    QString codigo = campo->text().trimmed();
    if (codigo.isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("Articulo Inexistente"), Dialogos::Icono::Critico,
                         windowTitle());
        return false;
    }
    if (!RutinasDorsel::BuscoCodigoEntidad(m_articulo, codigo, true))
        return false;
    m_articuloLeido = true;
    campo->setText(codigo);
    m_campos->setValor(QStringLiteral("TXTDescripcion"), m_articulo.DESCRIP().trimmed());
    m_campos->Control(QStringLiteral("TXTDescripcion"))
        ->setEnabled(m_articulo.MODIFDESCR() == QLatin1String("S"));
    RutinasGenerales::AsignoCombo(
        *m_campos->Control<ComboMultiColumna>(QStringLiteral("COMPresentacion")),
        m_articulo.PRESVENTA().trimmed());
    // Called directly because the combo's signal does not fire when the article's presentation is
    // the one already selected.
    leoPresentacion();
    // The quantities belonged to the previous article. They are reset before armoGrillaTalles and
    // muestroCantidades, which show what m_item holds.
    m_item.cantidadPedida = m_item.bultosPedidos = 0;
    m_item.cantidadARecibir = m_item.bultosARecibir = 0;
    m_item.cantidadRecibida = m_item.bultosRecibidos = 0;
    m_item.talles.fill(0);
    m_item.tallesARecibir.fill(0);
    m_item.tallesRecibidos.fill(0);
    // No rate, no price: the article's FOB is not divided by 0.
    const double cotizacion = m_registro.cotizacion1;
    // The FOB is divided by the record's first rate: 500 at a rate of 1.25 gives a price of 400,
    // rounded to the decimals of import prices.
    numero("TXTPrecio")
        ->setValor(cotizacion != 0 ? RutinasImportacion::Redondeo(m_articulo.FOB() / cotizacion,
                                                                  Clase::PreciosImp)
                                   : 0);
    armoGrillaTalles();
    muestroCantidades();
    auto *posicion = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMPosicion"));
    RutinasGenerales::AsignoCombo(*posicion, m_articulo.POSICIONARAN().trimmed());
    // A position assigned by code does not fire activated, so the rates are looked up here as
    // well.
    const auto tasas = OrdenesImportacion::TasasDePosicion(posicion->Valor());
    numero("TXTDerechos")->setValor(tasas.derecho);
    numero("TXTEstadisticas")->setValor(tasas.estadistica);
    const OpcionesImportacionItem opciones = opcionesImportacionItem();
    const QString auxiliares[] = {m_articulo.AUXILIAR1(), m_articulo.AUXILIAR2(),
                                  m_articulo.AUXILIAR3(), m_articulo.AUXILIAR4()};
    // A value whose setting names no auxiliary field keeps what its field already shows. Auxiliary
    // numbers start at 1 and the array at 0, so "3" takes auxiliares[2].
    for (int v = 2; v <= 5; ++v)
        if (const int aux = opciones.auxiliarDe(v))
            numero(QStringLiteral("TXTValorArib%1").arg(v).toLatin1().constData())
                ->setValor(RutinasGenerales::ConviertoNumero(auxiliares[aux - 1].trimmed()));
    Totalizo();
    return true;
}

bool FRMArticulosCarga::LeoProveedor()
{
    auto *campo = m_campos->Control<QLineEdit>(QStringLiteral("TXTProveedor"));
    QString codigo = campo->text().trimmed();
    auto *razon = m_campos->Control<QLabel>(QStringLiteral("LBLRazonSocial"));
    // The supplier is optional: an empty code clears the name and counts as valid, so Enter moves
    // on.
    if (codigo.isEmpty()) {
        razon->clear();
        return true;
    }
    if (!RutinasDorsel::BuscoCodigoEntidad(m_proveedor, codigo, true))
        return false;
    campo->setText(codigo);
    razon->setText(m_proveedor.RAZONSOC().trimmed());
    return true;
}

// Multiplies the units to receive by the price, then converts the rounded result. With 10 units at
// 2.5 and rates 1.2 and 1000, the total is 25, the M.E. amount 30 and the M.L. amount 30000. The
// calculated amount is converted and shown the same way but is not changed here.
void FRMArticulosCarga::Totalizo()
{
    const double c1 = m_registro.cotizacion1;
    const double c2 = m_registro.cotizacion2;
    m_item.total = RutinasImportacion::Redondeo(
        numero("TXTCantidadAR")->Valor() * numero("TXTPrecio")->Valor(), Clase::ImportesImp);
    const auto pongo = [this](const char *etiqueta, double v, int decimales) {
        m_campos->Control<QLabel>(QString::fromLatin1(etiqueta))
            ->setText(RutinasGenerales::FormateoNumero(v, static_cast<qint16>(decimales)));
    };
    const int imp = DatosGenerales.DecimalImporteImp;
    pongo("LBLTotal", m_item.total, imp);
    pongo("LBLCalculado", m_item.calculado, imp);
    pongo("LBLTotalME", m_item.total * c1, 2);
    pongo("LBLCalculadoME", m_item.calculado * c1, 2);
    pongo("LBLTotalML", m_item.total * c1 * c2, DatosGenerales.DecimalImporte);
    pongo("LBLCalculadoML", m_item.calculado * c1 * c2, DatosGenerales.DecimalImporte);
}

EfectoEnter FRMArticulosCarga::AlEnter(QWidget *control)
{
    if (control == m_grillaTalles || m_grillaTalles->isAncestorOf(control))
        return EfectoEnter::DelControl;
    // A code that is refused keeps the focus on its field; the next control is reached once the
    // read succeeds.
    if (control == Control(QStringLiteral("TXTArticulo")))
        return LeoArticulo() ? EfectoEnter::Siguiente : EfectoEnter::Queda;
    if (control == Control(QStringLiteral("TXTProveedor")))
        return LeoProveedor() ? EfectoEnter::Siguiente : EfectoEnter::Queda;
    if (control == CMDAceptar) {
        Aceptar();
        return EfectoEnter::Queda;
    }
    return EfectoEnter::Siguiente;
}

// Returns the field to go back to, or no value when the item can be accepted. The first failure
// ends the checks. Some refusals show a message and others just move the focus. It also completes
// the supplier's code and pads the purchase order in the fields, which Aceptar then stores.
std::optional<QString> FRMArticulosCarga::controlo()
{
    const QString titulo = windowTitle();
    const QString codigo = texto("TXTArticulo");
    // Read again because the code may have been typed without pressing Enter. The marks tested
    // below and the curve Aceptar stores come from this reading.
    if (!m_articulo.Leer(codigo, true))
        return QStringLiteral("TXTArticulo");
    m_articuloLeido = true;
    if (opcionesImportacionItem().sinDespachoRechazado() &&
        m_articulo.DESPACHO() != QLatin1String("S")) {
        Dialogos::MsgBox(
            QStringLiteral("No se pueden ingresar Artículos que NO Contemplen Despacho."),
            Dialogos::Icono::Critico, titulo);
        return QStringLiteral("TXTArticulo");
    }
    // A double-measure article needs packages wherever it has units: 12 units ordered with 0
    // packages goes back to TXTBultos. A pair with 0 units passes, and the received pair is not
    // tested.
    if (m_articulo.DOBLEMED() == QLatin1String("S")) {
        if (numero("TXTCantidad")->Valor() != 0 && numero("TXTBultos")->Valor() == 0)
            return QStringLiteral("TXTBultos");
        if (numero("TXTCantidadAR")->Valor() != 0 && numero("TXTBultosAR")->Valor() == 0)
            return QStringLiteral("TXTBultosAR");
    }
    if (m_campos->Control<ComboMultiColumna>(QStringLiteral("COMPosicion"))->currentIndex() < 0)
        return QStringLiteral("COMPosicion");
    if (m_articulo.NROSERIE() == QLatin1String("S")) {
        // The count follows the presentation: 3 packages of 20 units count as 3 when serials go by
        // package and as 60 by unit. Exactly 40 is accepted and 41 is refused.
        const double cuenta =
            m_seriesPorBulto ? numero("TXTBultosAR")->Valor() : numero("TXTCantidadAR")->Valor();
        if (cuenta > 40) {
            Dialogos::MsgBox(QStringLiteral("La Cantidad ingresada no puede superar el valor de "
                                            "40 para aquellos artículos con numero de serie."),
                             Dialogos::Icono::Critico, titulo);
            // With a curve both fields are closed, so the focus goes to the size grid; without one
            // it goes to the units to receive.
            for (const char *c : {"TXTCantidadAR", "TXTBultosAR", "TalleT"})
                if (Control(QString::fromLatin1(c))->isEnabled())
                    return QString::fromLatin1(c);
            return QStringLiteral("TalleT");
        }
    }
    auto *proveedor = m_campos->Control<QLineEdit>(QStringLiteral("TXTProveedor"));
    // A purchase order is looked up under its supplier, so without a supplier both of its parts
    // are emptied.
    if (proveedor->text().trimmed().isEmpty()) {
        m_campos->setValor(QStringLiteral("TXTOrdenCompraS"), QString());
        m_campos->setValor(QStringLiteral("TXTOrdenCompra"), QString());
    } else {
        RutinasSarvel::CompletoCodigoNiveles(*proveedor, QStringLiteral("P"));
        if (!m_proveedor.Leer(proveedor->text().trimmed(), true))
            return QStringLiteral("TXTProveedor");
        m_campos->Control<QLabel>(QStringLiteral("LBLRazonSocial"))
            ->setText(m_proveedor.RAZONSOC().trimmed());
    }
    const QString sucursal = OrdenesImportacion::RellenoCeros(texto("TXTOrdenCompraS"), 4);
    const QString orden = OrdenesImportacion::RellenoCeros(texto("TXTOrdenCompra"), 8);
    m_campos->setValor(QStringLiteral("TXTOrdenCompraS"), sucursal);
    m_campos->setValor(QStringLiteral("TXTOrdenCompra"), orden);
    // A supplier without a purchase order is accepted, since an empty joined text skips the
    // lookup. With one, the order has to exist for that supplier and contain this article.
    if (!proveedor->text().trimmed().isEmpty() && !QString(sucursal + orden).isEmpty() &&
        !OrdenesImportacion::ExisteEnOrdenCompra(proveedor->text(), sucursal + orden, codigo)) {
        Dialogos::MsgBox(QStringLiteral("Orden de compra inexistente o Articulo inexistente para "
                                        "la orden de compra"),
                         Dialogos::Icono::Informacion, titulo);
        return QStringLiteral("TXTOrdenCompraS");
    }
    return std::nullopt;
}

void FRMArticulosCarga::Aceptar()
{
    if (const std::optional<QString> foco = controlo()) {
        RutinasGenerales::DoyFoco(Control(*foco));
        return;
    }
    // Quantities or the price may have changed since the last calculation, and m_item.total goes
    // to the record with the rest.
    Totalizo();
    // a is another name for m_item, so the fields are gathered there and the record receives them
    // in one assignment. The size arrays are not read here because tomoTalle keeps them current.
    RutinasImportacion::ArticuloImportacion &a = m_item;
    a.articulo = texto("TXTArticulo");
    a.descripcion = texto("TXTDescripcion");
    a.presentacion =
        m_campos->Control<ComboMultiColumna>(QStringLiteral("COMPresentacion"))->Valor().trimmed();
    a.cantidadPedida = numero("TXTCantidad")->Valor();
    a.bultosPedidos = numero("TXTBultos")->Valor();
    a.cantidadARecibir = numero("TXTCantidadAR")->Valor();
    a.bultosARecibir = numero("TXTBultosAR")->Valor();
    a.cantidadRecibida = numero("TXTCantidadR")->Valor();
    a.bultosRecibidos = numero("TXTBultosR")->Valor();
    a.precio = numero("TXTPrecio")->Valor();
    for (int v = 0; v < 4; ++v)
        a.valorAtribuible[static_cast<std::size_t>(v)] =
            numero(QStringLiteral("TXTValorArib%1").arg(v + 2).toLatin1().constData())->Valor();
    a.posicion =
        m_campos->Control<ComboMultiColumna>(QStringLiteral("COMPosicion"))->Valor().trimmed();
    a.derecho = numero("TXTDerechos")->Valor();
    a.estadistica = numero("TXTEstadisticas")->Valor();
    a.observaciones = texto("TXTObservaciones");
    a.curva = m_articulo.CODTALLE().trimmed();
    // Joins the two parts that the constructor splits after the fourth character, so the first
    // part must have its four characters for the split to give them back.
    a.ordenCompra = texto("TXTOrdenCompraS") + texto("TXTOrdenCompra");
    a.proveedor = texto("TXTProveedor");
    a.razonSocial = m_campos->Control<QLabel>(QStringLiteral("LBLRazonSocial"))->text().trimmed();
    m_registro.item = a;
    // The answer is set before accept closes the dialog, so it is in place when the modal call
    // returns.
    CodigoConsulta = QStringLiteral("Aceptar");
    accept();
}

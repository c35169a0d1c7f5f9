/*
 * Edits a single element of a print format in a dialog: its line, column, datum, length, decimals,
 * literal text and flags. The constructor builds the controls, fills the two combos and loads the
 * element. From then on segunDato switches controls on and off whenever the chosen datum changes,
 * and LimitoTexto sets how much literal text may be typed each time that field gains focus.
 * Aceptar validates what was typed and writes it back to the element only when every check passes.
 * The first letter of the datum's code drives these rules: A for text, N for number, L for a
 * literal.
 */
#include "FRMFormatoCampos.h"

#include "Botonera.h"
#include "Dialogos.h"
#include "ListaOpciones.h"
#include "RutinasDorselCamposFormato.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The kinds whose foot literals may print in the carry-over lines too.
const QStringList kTransporte{QStringLiteral("FC"), QStringLiteral("NC"), QStringLiteral("ND"),
                              QStringLiteral("RE"), QStringLiteral("RS"), QStringLiteral("FO")};

// Takes what follows the first semicolon of a combo item, so "Total;N05" gives "N05"; an item
// without a semicolon gives an empty code.
QString codigoDeItem(const QString &item)
{
    return item.section(u';', 1).trimmed();
}

// A typed count: -1 when blank or not a number.
int cuentaTipeada(const QString &texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : -1;
}

} // namespace

// The index must be valid for the list, since the element is reached with at() here and with [] in
// Aceptar.
FRMFormatoCampos::FRMFormatoCampos(QList<DisenoFormato::ElementoFormato> &elementos, int indice,
                                   QWidget *padre)
    : QDialog(padre), m_elementos(elementos), m_indice(indice)
{
    setObjectName(QStringLiteral("FRMFormatoCampos"));
    setWindowTitle(QStringLiteral("Campo"));
    using Campos::Tipo;
    m_campos = std::make_unique<Campos::Tabla>(
        this, std::vector<Campos::Campo>{
                  {.nombre = QStringLiteral("TXTLinea"),
                   .etiqueta = QStringLiteral("Renglón"),
                   .largo = 2},
                  {.nombre = QStringLiteral("TXTPosicion"),
                   .etiqueta = QStringLiteral("Columna"),
                   .largo = 3,
                   .alLado = true},
                  {.nombre = QStringLiteral("COMDato"),
                   .etiqueta = QStringLiteral("Dato a Imprimir"),
                   .tipo = Tipo::Propio,
                   .crear = [this] { return m_dato = new QComboBox; },
                   .celdas = 3},
                  {.nombre = QStringLiteral("TXTLongitud"),
                   .etiqueta = QStringLiteral("Longitud del Dato"),
                   .largo = 3},
                  {.nombre = QStringLiteral("COMDecimales"),
                   .etiqueta = QStringLiteral("Decimales"),
                   .tipo = Tipo::Propio,
                   .alLado = true,
                   .crear = [this] { return m_decimales = new QComboBox; }},
                  {.nombre = QStringLiteral("TXTLiteral"),
                   .etiqueta = QStringLiteral("Literal o Leyenda"),
                   .celdas = 3},
                  {.nombre = QStringLiteral("CHKSeparador"),
                   .etiqueta = QStringLiteral("Separadores de Miles/Repetición"),
                   .tipo = Tipo::Casilla},
                  {.nombre = QStringLiteral("CHKForzar"),
                   .etiqueta = QStringLiteral("Forzar la impresión en el transporte"),
                   .tipo = Tipo::Casilla,
                   .alLado = true},
                  {.nombre = QStringLiteral("OPTAlineacion"),
                   .etiqueta = QStringLiteral("Al&ineación"),
                   .tipo = Tipo::Opciones},
              });
    auto *alineacion = m_campos->Control<ListaOpciones>(QStringLiteral("OPTAlineacion"));
    alineacion->AddItem(QStringLiteral("Izquierda"));
    alineacion->AddItem(QStringLiteral("Derecha"));

    const DisenoFormato::ElementoFormato &e = m_elementos.at(m_indice);
    QStringList catalogo;
    RutinasDorsel::CargoCamposFormato(e.tipo, QString(e.seccion), catalogo);
    // An element without a code yet is treated as a literal.
    const QChar clase = e.codigo.isEmpty() ? QChar(u'L') : e.codigo.at(0);
    // Only entries whose code starts with the element's own letter are offered, so the dialog can
    // change a number for another number but not for a text or a literal.
    for (const QString &entrada : std::as_const(catalogo)) {
        const qsizetype corte = entrada.indexOf(u';');
        if (corte < 0 || entrada.mid(corte + 1, 1) != QString(clase))
            continue;
        // Keeps the name, the semicolon and three characters of code, dropping the rest of the
        // entry. Trailing spaces go too, so that a shorter code still matches the trimmed code of
        // the element below.
        QString item = entrada.left(corte + 4);
        while (item.endsWith(u' '))
            item.chop(1);
        m_dato->addItem(item);
    }
    const bool cheque = e.tipo == QLatin1String("CH");
    // The character after the semicolon is the value stored in the element's decimales; Aceptar
    // reads it as the last character of the item, so it must stay one character long.
    const char *const decimales[] = {"Bultos;B",        "Cantidades;C",     "Precios;P",
                                     "Importes;I",      "Sin Decimales;0",  "Un Decimal;1",
                                     "Dos Decimales;2", "Tres Decimales;3", "Cuatro Decimales;4"};
    // Elements of type CH are offered "Importes" alone.
    for (const char *d : decimales)
        if (!cheque || QLatin1String(d) == QLatin1String("Importes;I"))
            m_decimales->addItem(QString::fromLatin1(d));

    m_campos->setValor(QStringLiteral("TXTLinea"), QString::number(e.linea));
    m_campos->setValor(QStringLiteral("TXTPosicion"), QString::number(e.columna));
    for (int i = 0; i < m_dato->count(); ++i)
        if (codigoDeItem(m_dato->itemText(i)) == e.codigo.trimmed())
            m_dato->setCurrentIndex(i);
    m_campos->setValor(QStringLiteral("CHKForzar"), e.transporte == u'S');
    m_campos->setValor(QStringLiteral("TXTLongitud"), QString::number(e.longitud));
    // Adding items to an empty combo selects the first one, so the selection is cleared here; an
    // element whose decimales matches no item then shows blank instead of "Bultos".
    m_decimales->setCurrentIndex(-1);
    for (int i = 0; i < m_decimales->count(); ++i)
        if (m_decimales->itemText(i).endsWith(u';' + QString(e.decimales)))
            m_decimales->setCurrentIndex(i);
    m_campos->setValor(QStringLiteral("CHKSeparador"), e.separadores == u'S');
    m_campos->setValor(QStringLiteral("OPTAlineacion"), e.alineacion == u'D' ? 1 : 0);
    // Only trailing spaces are removed; leading ones are part of the printed text and stay.
    QString texto = e.texto;
    while (texto.endsWith(u' '))
        texto.chop(1);
    m_campos->setValor(QStringLiteral("TXTLiteral"), texto);

    PieAceptarCancelar(*this, m_campos->Disposicion(), [this] { return Aceptar(); });
    // Connected after the combo is filled and positioned, so that segunDato does not run against a
    // half-loaded form; the call at the end applies its rules once to the loaded values.
    connect(m_dato, &QComboBox::currentIndexChanged, this, [this] { segunDato(); });
    m_campos->Control(QStringLiteral("TXTLiteral"))->installEventFilter(this);
    RutinasGenerales::InicializoFormulario(this);
    segunDato();
}

// Defined here, where Campos::Tabla is a complete type, as destroying the table that m_campos
// holds requires.
FRMFormatoCampos::~FRMFormatoCampos() = default;

// Empty when nothing is selected, which the callers handle as a literal, except Aceptar, which
// rejects it.
QString FRMFormatoCampos::codigoElegido() const
{
    return m_dato->currentIndex() < 0 ? QString() : codigoDeItem(m_dato->currentText());
}

// Applies the rules of the chosen datum. Controls that stop applying are also cleared, not just
// disabled, because Aceptar reads their values whether or not they are enabled.
void FRMFormatoCampos::segunDato()
{
    const DisenoFormato::ElementoFormato &e = m_elementos.at(m_indice);
    const QString codigo = codigoElegido();
    const bool texto = codigo.startsWith(u'A');
    const bool numero = codigo.startsWith(u'N');
    const bool literal = codigo.startsWith(u'L') || codigo.isEmpty();
    auto *separador = m_campos->Control<QCheckBox>(QStringLiteral("CHKSeparador"));
    auto *forzar = m_campos->Control<QCheckBox>(QStringLiteral("CHKForzar"));
    QWidget *textoLiteral = m_campos->Control(QStringLiteral("TXTLiteral"));
    if (texto)
        separador->setChecked(false);
    separador->setEnabled(!texto);
    m_campos->Control(QStringLiteral("OPTAlineacion"))->setEnabled(texto);
    if (!numero)
        m_decimales->setCurrentIndex(-1);
    m_decimales->setEnabled(numero);
    // The same field holds the whole text of a literal, or the text printed before a field's
    // value.
    m_campos->Etiqueta(QStringLiteral("TXTLiteral"))
        ->setText(literal ? QStringLiteral("Leyenda") : QStringLiteral("Literal Antepuesto"));
    // Forcing is open just to literals in the foot section (P) of the listed types.
    const bool transporte = literal && e.seccion == u'P' && kTransporte.contains(e.tipo);
    if (!transporte)
        forzar->setChecked(false);
    forzar->setEnabled(transporte);
    // Must come last, as it overrides the state given to the separator box above. In this type a
    // field takes no prefix, so its text is emptied and locked.
    if (e.tipo == QLatin1String("CH")) {
        if (!literal)
            m_campos->setValor(QStringLiteral("TXTLiteral"), QString());
        textoLiteral->setEnabled(literal);
        separador->setEnabled(!literal);
    }
}

// Recomputed on each entry to the field because column, length and the repetition box may have
// changed since the last one. A blank column counts as -1 and so falls under the no-prefix case.
void FRMFormatoCampos::LimitoTexto()
{
    auto *texto = m_campos->Control<QLineEdit>(QStringLiteral("TXTLiteral"));
    const QString codigo = codigoElegido();
    const bool literal = codigo.startsWith(u'L') || codigo.isEmpty();
    const int columna = cuentaTipeada(m_campos->Valor(QStringLiteral("TXTPosicion")).toString());
    const int largo = cuentaTipeada(m_campos->Valor(QStringLiteral("TXTLongitud")).toString());
    if (!literal) {
        if (columna > 15) {
            texto->setMaxLength(FilaFormato::kLargoPrefijo);
            return;
        }
        // No prefix before column 16.
        texto->clear();
        // Focus moves on because there is nothing to type here; the button is found by its object
        // name.
        findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->setFocus();
        return;
    }
    // With a literal the box means repetition, so a single character is enough: "---" becomes "-".
    if (m_campos->Valor(QStringLiteral("CHKSeparador")).toBool()) {
        texto->setText(texto->text().left(1));
        texto->setMaxLength(1);
    } else if (largo > 0 && largo != 999) {
        // A literal is cut to its own length: with length 5, "TOTALES" becomes "TOTAL". A blank,
        // zero or 999 length falls through to the fixed limit of 60.
        texto->setText(texto->text().left(largo));
        texto->setMaxLength(largo);
    } else {
        texto->setMaxLength(60);
    }
}

// Runs before the line edit handles the focus event, and then passes the event on so that it still
// gets the focus normally.
bool FRMFormatoCampos::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::FocusIn &&
        objeto == m_campos->Control(QStringLiteral("TXTLiteral")))
        LimitoTexto();
    return QDialog::eventFilter(objeto, evento);
}

// All checks come before the first assignment, so a rejected form leaves the element as it was.
// Each rejection shows its message, puts the focus on the control at fault and returns false.
bool FRMFormatoCampos::Aceptar()
{
    DisenoFormato::ElementoFormato &e = m_elementos[m_indice];
    const int linea = cuentaTipeada(m_campos->Valor(QStringLiteral("TXTLinea")).toString());
    const int columna = cuentaTipeada(m_campos->Valor(QStringLiteral("TXTPosicion")).toString());
    const int largo = cuentaTipeada(m_campos->Valor(QStringLiteral("TXTLongitud")).toString());
    const QString codigo = codigoElegido();
    const QString texto = m_campos->Valor(QStringLiteral("TXTLiteral")).toString();
    const bool campo = codigo.startsWith(u'A') || codigo.startsWith(u'N');
    // Lines run from 1 to 20 in the items section and from 1 to 60 in the others.
    const int maximo = e.seccion == u'I' ? 20 : 60;
    const auto rechazo = [this](const QString &mensaje, QWidget *foco) {
        Dialogos::MsgBox(mensaje, Dialogos::Icono::Exclamacion, windowTitle());
        foco->setFocus();
        return false;
    };
    QWidget *cLinea = m_campos->Control(QStringLiteral("TXTLinea"));
    QWidget *cColumna = m_campos->Control(QStringLiteral("TXTPosicion"));
    QWidget *cLargo = m_campos->Control(QStringLiteral("TXTLongitud"));
    // Blank or non-numeric text arrives as -1 and gets the "erroneous" message, while a typed 0
    // passes this test and gets the "less than 1" one.
    if (linea < 0)
        return rechazo(QStringLiteral("Numero de Renglón Erróneo."), cLinea);
    if (linea < 1)
        return rechazo(QStringLiteral("El Numero de Renglón no puede ser Menor a 1."), cLinea);
    if (linea > maximo)
        return rechazo(QStringLiteral("El Numero de Renglón no puede ser Mayor a ") +
                           QString::number(maximo) + u'.',
                       cLinea);
    if (columna < 0)
        return rechazo(QStringLiteral("Columna Errónea."), cColumna);
    if (columna < 1)
        return rechazo(QStringLiteral("El Numero de Columna no puede ser Menor a 1."), cColumna);
    if (codigo.isEmpty())
        return rechazo(QStringLiteral("Dato Erróneo."), m_dato);
    if (largo < 0)
        return rechazo(QStringLiteral("Longitud Errónea."), cLargo);
    if (largo < 1)
        return rechazo(QStringLiteral("La Longitud no puede ser Menor a Uno."), cLargo);
    // Repeats the rule of LimitoTexto, which acts only on entering the text: a prefix typed with
    // column 20 is still there if the column is then changed to 10.
    if (campo && !texto.trimmed().isEmpty() && columna < 16)
        return rechazo(QStringLiteral("La posición del dato NO puede ser menor a 16 cuando se le "
                                      "antepone un literal o leyenda a imprimir."),
                       m_campos->Control(QStringLiteral("TXTLiteral")));
    if ((e.tipo == QLatin1String("RC") || e.tipo == QLatin1String("OP")) && e.seccion == u'I' &&
        linea != 1)
        return rechazo(QStringLiteral("El número de linea debe ser 1."), cLinea);
    const bool repetido = m_campos->Valor(QStringLiteral("CHKSeparador")).toBool();
    e.codigo = codigo;
    // "Dos Decimales;2" stores '2'; no selection stores a space, which matches no item when the
    // element is loaded again.
    e.decimales = m_decimales->currentIndex() < 0 ? QChar(u' ') : m_decimales->currentText().back();
    e.linea = linea;
    e.columna = columna;
    // Cut again here because the repetition box may have been ticked after the text was typed.
    e.texto = !campo && repetido ? texto.left(1) : texto;
    e.longitud = largo;
    e.separadores = repetido ? u'S' : u'N';
    e.transporte = m_campos->Valor(QStringLiteral("CHKForzar")).toBool() ? u'S' : u'N';
    e.alineacion = m_campos->Valor(QStringLiteral("OPTAlineacion")).toInt() == 1 ? u'D' : u'I';
    // Comes after the assignments because a literal is described by the text just stored; a field
    // takes the name before the semicolon of its item.
    e.descripcion = e.esLiteral() ? e.texto : m_dato->currentText().section(u';', 0, 0);
    return true;
}

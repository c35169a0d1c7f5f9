/*
 * Edits the print codes for the start (group 0) and the end (group 1) of one format line, using
 * two identical sets of controls. The constructor fills them from the entry, segunOpcion keeps the
 * bold box and the font text in step with the chosen option, and Aceptar writes both codes back.
 * The dialog keeps a reference to the caller's list and an index into it, so the list must outlive
 * the dialog and the index must stay valid.
 */
#include "FRMFormatoLetra.h"

#include "Botonera.h"
#include "ListaOpciones.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"
#include "VentanasDelSistema.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The options' letters, in order: compressed, normal, free, none.
const QString kPasos = QStringLiteral("CNF ");
const QString kGrupos[] = {QStringLiteral("Letra al Inicio del Renglón"),
                           QStringLiteral("Letra al Final del Renglón")};

// Control names end in their group, so nombre("TXTFont", 1) gives "TXTFont1"; the table is built
// and read through the same names.
QString nombre(const char *control, int grupo)
{
    return QString::fromLatin1(control) + QString::number(grupo);
}

} // namespace

FRMFormatoLetra::FRMFormatoLetra(QList<DisenoFormato::LetraFormato> &letras, int indice,
                                 QWidget *padre)
    : QDialog(padre), m_letras(letras), m_indice(indice)
{
    setObjectName(QStringLiteral("FRMFormatoLetra"));
    setWindowTitle(QStringLiteral("Letra"));
    using Campos::Tipo;
    std::vector<Campos::Campo> campos{
        {.nombre = QStringLiteral("TXTLinea"), .etiqueta = QStringLiteral("Renglón"), .modos = 0}};
    for (int g = 0; g < 2; ++g) {
        campos.push_back({.nombre = nombre("OPTLetra", g),
                          .tipo = Tipo::Opciones,
                          .bloque = g,
                          .marco = kGrupos[g]});
        campos.push_back({.nombre = nombre("CHKResaltada", g),
                          .etiqueta = QStringLiteral("Resaltada"),
                          .tipo = Tipo::Casilla,
                          .bloque = g,
                          .marco = kGrupos[g]});
        campos.push_back({.nombre = nombre("TXTFont", g),
                          .etiqueta = QStringLiteral("Nombre del Font o Secuencia de Caracteres "
                                                     "ASCII"),
                          .bloque = g,
                          .marco = kGrupos[g]});
        campos.push_back({.nombre = nombre("CMDExaminar", g),
                          .etiqueta = QStringLiteral("...."),
                          .tipo = Tipo::Boton,
                          .alLado = true,
                          .bloque = g,
                          .marco = kGrupos[g]});
    }
    m_campos = std::make_unique<Campos::Tabla>(this, std::move(campos));
    const DisenoFormato::LetraFormato &l = m_letras.at(m_indice);
    m_campos->setValor(QStringLiteral("TXTLinea"), QString::number(l.linea));
    // The line number is shown for reference only, and Aceptar does not write it back.
    m_campos->Control(QStringLiteral("TXTLinea"))->setEnabled(false);
    for (int g = 0; g < 2; ++g) {
        // The texts must keep the order of kPasos, because the list index is turned into a letter
        // and back: F is at index 2, "Font o Secuencia ASCII". A stored letter outside kPasos
        // gives index -1.
        auto *opciones = m_campos->Control<ListaOpciones>(nombre("OPTLetra", g));
        for (const char *o : {"Reducida", "Normal", "Font o Secuencia ASCII", "Ninguna"})
            opciones->AddItem(QString::fromLatin1(o));
        const DisenoFormato::CodigoLetra &c = g == 0 ? l.inicio : l.fin;
        opciones->setListIndex(static_cast<int>(kPasos.indexOf(c.paso)));
        m_campos->setValor(nombre("CHKResaltada", g), c.resalte == u'B');
        m_campos->setValor(nombre("TXTFont", g), c.libre.trimmed());
        // Called by hand because the signal is connected just below, after the stored values are
        // in. It also empties a stored text whose option is not F.
        segunOpcion(g);
        connect(opciones, &ListaOpciones::Cambio, this, [this, g] { segunOpcion(g); });
        connect(m_campos->Control<QPushButton>(nombre("CMDExaminar", g)), &QPushButton::clicked,
                this, [this, g] { Examino(g); });
    }
    PieAceptarCancelar(*this, m_campos->Disposicion(), [this] {
        Aceptar();
        return true;
    });
    RutinasGenerales::InicializoFormulario(this);
}

FRMFormatoLetra::~FRMFormatoLetra() = default;

// Bold goes only with N or C, and the text with its browse button only with F. An index outside
// kPasos counts as blank, which turns all of them off.
void FRMFormatoLetra::segunOpcion(int grupo)
{
    const int opcion = m_campos->Valor(nombre("OPTLetra", grupo)).toInt();
    const QChar paso = opcion >= 0 && opcion < kPasos.size() ? kPasos.at(opcion) : QChar(u' ');
    auto *resaltada = m_campos->Control<QCheckBox>(nombre("CHKResaltada", grupo));
    QWidget *texto = m_campos->Control(nombre("TXTFont", grupo));
    const bool pasoFijo = paso == u'N' || paso == u'C';
    // Cleared as well as disabled, since Aceptar reads the box whether or not it is enabled. The
    // text below is emptied for the same reason.
    if (!pasoFijo)
        resaltada->setChecked(false);
    resaltada->setEnabled(pasoFijo);
    if (paso != u'F')
        m_campos->setValor(nombre("TXTFont", grupo), QString());
    texto->setEnabled(paso == u'F');
    m_campos->Control(nombre("CMDExaminar", grupo))->setEnabled(paso == u'F');
}

// Splits the current text to preset the font dialog: in "Abc SIZE:10" the mark is at 4, so the
// family is "Abc" and the size is read from position 9 as 10. Text without the mark leaves the
// default font.
void FRMFormatoLetra::Examino(int grupo)
{
    const QString actual = m_campos->Valor(nombre("TXTFont", grupo)).toString();
    QFont inicial;
    const qsizetype talle = actual.indexOf(QLatin1String("SIZE:"), 0, Qt::CaseInsensitive);
    if (actual.size() > 3 && talle >= 0) {
        inicial.setFamily(actual.left(talle).trimmed());
        const double puntos = actual.mid(talle + 5).trimmed().toDouble();
        // A size that cannot be read converts to 0, and the default size is then kept.
        if (puntos != 0)
            inicial.setPointSizeF(puntos);
    }
    const std::optional<QFont> fuente = Dialogos::ElijoFuente(inicial);
    // A cancelled dialog leaves the text box as it was.
    if (!fuente || fuente->family().isEmpty())
        return;
    const QString texto =
        fuente->family() + QStringLiteral(" SIZE:") + QString::number(fuente->pointSizeF());
    m_campos->setValor(nombre("TXTFont", grupo), texto);
    focusNextChild();
}

// Builds each code from scratch out of its controls and replaces the old one in the caller's list.
// With option 0 and the box checked, the code gets C and B; without the check it gets U.
void FRMFormatoLetra::Aceptar()
{
    DisenoFormato::LetraFormato &l = m_letras[m_indice];
    for (int g = 0; g < 2; ++g) {
        const int opcion = m_campos->Valor(nombre("OPTLetra", g)).toInt();
        DisenoFormato::CodigoLetra c;
        c.paso = opcion >= 0 && opcion < kPasos.size() ? kPasos.at(opcion) : QChar(u' ');
        c.resalte = m_campos->Valor(nombre("CHKResaltada", g)).toBool() ? u'B' : u'U';
        c.libre = m_campos->Valor(nombre("TXTFont", g)).toString();
        (g == 0 ? l.inicio : l.fin) = c;
    }
}

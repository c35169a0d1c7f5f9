#pragma once

#include "DisenadorFormato.h"
#include "ModeloFormato.h"

#include <array>
#include <optional>

class ComboMultiColumna;
class LienzoFormato;
class ReglaLienzo;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QMenu;
class QPushButton;

// "Formato de Comprobante": the voucher print formats, listed, created, changed, copied and
// deleted; a format's header, items and foot are laid out on character grids, each with its
// column of line fonts, and the "Fondo" tab previews a copy of the voucher over its picture.
class FRMFormato final : public DisenadorFormato
{
    Q_OBJECT

public:
    explicit FRMFormato(QWidget *padre = nullptr);
    ~FRMFormato() override;

    ComboMultiColumna *COMTipoComp() const { return m_tipo; }
    QComboBox *COMCopiasComprobante() const { return m_copias; }
    // The element canvas and the font column of a section (0 header, 1 items, 2 foot); the
    // background canvas is section 3.
    LienzoFormato *Lienzo(int seccion) const { return m_lienzos.at(seccion); }
    LienzoFormato *Letras(int seccion) const { return m_letras.at(seccion); }
    ReglaLienzo *ReglaHorizontal(int seccion) const { return m_reglasHorizontales.at(seccion); }
    ReglaLienzo *ReglaVertical(int seccion) const { return m_reglasVerticales.at(seccion); }
    DisenoFormato::ModeloFormato &Modelo() { return m_modelo; }
    int Seccion() const { return m_seccion; }

    void Modificar() override;
    void Eliminar() override;
    bool Aceptar() override;
    void Cancelar() override;
    // A command of the menu on the element canvas ("C") or the font column ("L") of the
    // current section at a cell; the commands are those the menu's actions carry.
    void Procesar(QChar origen, const QString &comando, int linea = 1, int columna = 1);
    QMenu *ArmoMenu(QChar origen, QWidget *padre);
    // The copy chosen, laid out on the background canvas.
    void CargarComprobante();
    void CargarImagen();
    // Prints one or two test vouchers of the chosen copy with sample values, until the user
    // says they printed right.
    void ImprimirComprobante();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void refrescoLista() override;
    void entroEdicion() override;
    bool controloCodigo(QString &codigo) override;
    void blanqueoModelo() override;
    void cargoCopia(const QString &origen) override;
    void colocoTodo();
    void colocoElemento(int indice);
    void cargoCampos();
    void deselecciono();
    void inicializoSegunRenglon();
    // The section's canvas at the column given of the grid, its rulers above and beside it.
    void agregoConReglas(QGridLayout *grilla, int seccion, int columna);
    QString nombreTipo() const;

    DisenoFormato::ModeloFormato m_modelo;
    QString m_tipoEditado;
    int m_seccion = 0;
    int m_altoLinea = 240;
    QStringList m_textos, m_numericos;
    std::optional<DisenoFormato::ElementoFormato> m_elementoCopiado;
    std::optional<DisenoFormato::LetraFormato> m_letraCopiada;
    // The canvas and panel selected: a section's element canvas or font column.
    LienzoFormato *m_seleccion = nullptr;
    QLineEdit *m_formato;
    ComboMultiColumna *m_tipo;
    std::array<LienzoFormato *, 4> m_lienzos{};
    std::array<LienzoFormato *, 3> m_letras{};
    std::array<ReglaLienzo *, 4> m_reglasHorizontales{};
    std::array<ReglaLienzo *, 4> m_reglasVerticales{};
    QLineEdit *m_imagen;
    QLineEdit *m_x;
    QLineEdit *m_y;
    QComboBox *m_copias;
    QPushButton *m_cargarImagen;
    QPushButton *m_cargarComprobante;
    QPushButton *m_imprimirComprobante;
};

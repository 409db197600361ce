#include "trelo/handlers/HelpText.h"

namespace trelo {

const char* treloHelpText()
{
    return R"html(
<h2>Trelo</h2>
<p>Trelo trains a three-layer neural network (input layer, one hidden layer, output layer) on
examples you give it, and then estimates the outputs for new inputs. Every node uses the logistic
sigmoid; the input and the hidden layer may each get a bias node. Training is on-line error
back-propagation: one randomly drawn sample at a time.</p>

<h3>A typical session</h3>
<ol>
<li><b>File &rarr; Open file</b> loads a condition file: the conditions go into the fields on the
left, the samples into <i>Supervised Data</i>, the rows to estimate into <i>Results</i>.
<b>File &rarr; Load samples</b> loads <tt>Treloinput.txt</tt> from the current folder.</li>
<li><b>Train</b> trains the network. The gauge, <i>ErrorNorm</i> and <i>Iteration</i> show the
progress. Training ends when the error norm reaches the tolerance (is at or below it), or when you press
<b>Escape</b>. At the maximum iteration Trelo asks whether to go on.</li>
<li><b>Estimate</b> writes the estimated outputs behind the inputs of each line in
<i>Results</i>. It needs a network trained since the last All Clear.</li>
<li><b>File &rarr; Save Results</b> writes the <i>Results</i> text into a file you choose.</li>
<li><b>Graph &rarr; Connection</b> draws the layers and their connections;
<b>Graph &rarr; Fitting</b> (after Estimate) opens the graph window, where <b>Draw</b> asks for a
validation file and plots it against the estimated data.</li>
</ol>

<h3>Continue training</h3>
<p>Tick <b>Continue training</b> before <b>Train</b> to go on from the weights of the last run
instead of new random weights. While it is ticked the number of hidden nodes cannot be changed.
<b>File &rarr; All Clear</b> asks first (<b>No</b> is the ready answer), then sets every field to
0 (the learning rate to 0.3 and the momentum to 0.0), empties both lists and clears both check
boxes. <b>Open file</b>, <b>Load samples</b> and <b>Open Network...</b> ask before they replace
anything typed since the last load or All Clear, results or a trained network.</p>

<h3>Learning rate, momentum and the training curve</h3>
<p><b>Learning Rate</b> (above 0; 0.3 at first) scales every step of the weights.
<b>Momentum</b> (from 0 up to but not including 1; 0.0 at first) adds that share of each weight's
last step to its next one, which often reaches the tolerance in far fewer iterations; a continued
run keeps the last steps. <b>Graph &rarr; Training</b> (Ctrl+T) shows the error norm against the
iteration, every 100 iterations and at the end, while training goes on and afterwards; Ctrl+T
opens it during a run too.</p>

<h3>Initial weights</h3>
<p>A fresh <b>Train</b> draws every weight in [0, 1) unless <b>Initial weights scaled to the
layer</b> is ticked: then each weight is drawn around 0, within &plusmn;1/&radic;n for a node with
n inputs (its bias node included). With many inputs or hidden nodes, weights in [0, 1) push every
sigmoid to its flat end and the network does not learn (the error norm stays near 0.82 for two
classes); scaled weights keep the nodes in their steep middle at any size. <b>Import Data</b>
ticks it; a condition file ticks it with "InitialWeights,scaled" on its line 8 and clears it
otherwise. Networks, samples and rows to estimate have no fixed sizes: memory is the limit.</p>

<h3>Saved networks and conditions</h3>
<p><b>File &rarr; Save Network...</b> writes the trained network (its conditions, iteration,
error norm, ranges and every weight) to a text file; <b>File &rarr; Open Network...</b> reads it
back exactly, so that <b>Estimate</b> works at once and <b>Continue training</b> goes on from it.
A file that is not a network file, or holds a bad line, is refused with its line number and
changes nothing. <b>File &rarr; Save Conditions...</b> writes the fields and both lists as a
condition file that <b>Open file</b> reads back.</p>

<h3>The condition file</h3>
<p>A plain text file of at least 9 lines. Lines 1 to 7 each hold a label and a value, separated by
a comma or blanks (a label with blanks must be in double quotes):</p>
<ol>
<li>number of input nodes</li>
<li>number of hidden nodes</li>
<li>number of output nodes</li>
<li>threshold of the sigmoid function (used without bias nodes)</li>
<li>use bias nodes: <tt>true</tt> or anything else for no</li>
<li>tolerance of convergence</li>
<li>maximum iteration</li>
</ol>
<p>Line 8 is ignored. From line 9 on come the supervised samples, then a line with a single word
(such as <tt>Estimate</tt>), then the rows to estimate.</p>
<pre>
Inputs,2
Hidden,3
Outputs,1
Threshold,0.0
Bias,true
Tolerance,0.01
MaxIteration,50000
Samples
0,0,0
0,1,1
1,0,1
1,1,0
Estimate
0,0
0.5,0.5
</pre>

<h3>Line formats</h3>
<p>A <b>sample line</b> holds the input values followed by the desired output values, separated by
commas or blanks: with 2 inputs and 1 output, <tt>0.5,1.0,0.25</tt>. A <b>line to estimate</b>
holds the input values only. After <b>Estimate</b> each line to estimate holds its inputs joined
by commas, then for each output a comma, a blank and the estimated value with up to 12 significant
digits and 5 decimals, for example <tt>0.5,0.5, 0.49871</tt>. Numbers use <tt>.</tt> as the
decimal separator and no thousands separators (<tt>1234.50000</tt>), so that a comma always
separates two items. Estimating again replaces the outputs of the last estimation.</p>

<h3>Validation file</h3>
<p>One row per line, fields separated by commas or blanks; empty lines may only follow the last
row. In the graph window choose which field
is x and which is y, for the estimated data and for the validation data; after an Estimate both
<i>Column for Y</i> fields start at the first output (the number of inputs + 1). The <i>X-Y Graph</i>
draws the validation data as a red line and the estimated data as green squares; the
<i>Y-Y Graph</i> plots estimated against validation values, with the diagonal where both
agree.</p>

<h3>Keys</h3>
<p><b>Escape</b> stops a training run. <b>Ctrl+H</b> shows this help. <b>Ctrl+X</b> exits
Trelo after asking.</p>
)html";
}

}  // namespace trelo
